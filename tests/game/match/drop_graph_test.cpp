#include <fmt/format.h>

#include "sketch/sketch.h"
#include "support/stage_test.h"

namespace {

struct GraphCase {
  const char* name;
  const char* sketch;
  // As x,y, in the order of the lists.
  const char* starts;
  const char* heads;
};

// Holes are blocked, so no chain runs through them; those of the top row head chains of their own.
const GraphCase kCases[] = {
    {"DownEveryColumn", ". . .\n . . .\n . . .", "0,2 1,2 2,2",
     "0,0 1,0 2,0 3,0 4,0 5,0 6,0 7,0 8,0"},
    // The upper left cell ends its chain at the cell below, which is fed from two sides. So does
    // the lower right one, whose way down matches one of them.
    {"IntoACellOfTwoWays", ". .\n . .\n drops\n v v\n v> v", "0,0 1,1 0,1",
     "0,0 1,0 2,0 3,0 4,0 5,0 6,0 7,0 8,0"},
    {"OntoABlock", ".\n .\n block", "0,1", "0,0 1,0 2,0 3,0 4,0 5,0 6,0 7,0 8,0"},
};

std::string Places(const Boards& cells) {
  std::vector<std::string> places;
  for (const Board* cell : cells) places.push_back(fmt::format("{},{}", cell->X, cell->Y));
  return fmt::format("{}", fmt::join(places, " "));
}

class DropGraphTest : public StageTest, public testing::WithParamInterface<GraphCase> {};

TEST_P(DropGraphTest, StartsAndHeads) {
  const GraphCase& test = GetParam();
  StartStage(SketchStage(fmt::format("{}\nspawn default columns=", test.sketch)));
  EXPECT_EQ(Places(Match().m_ListDropStart), test.starts);
  EXPECT_EQ(Places(Match().m_ListDropHead), test.heads);
}

INSTANTIATE_TEST_SUITE_P(, DropGraphTest, testing::ValuesIn(kCases),
                         [](const auto& test) { return test.param.name; });

}  // namespace
