/*
 * Feeds small campaigns drawn from sketches to the campaign checks and compares the faults found.
 * Some checks look at one stage or at neighbours, others at the whole map, and the second argument
 * of FindCampaignFaults, the number of stages on the map, decides whether the latter run. One test
 * covers each kind, and FaultOf matches a fault by part of its text and by its exact list of
 * stages.
 */
#include "playtest/campaign_lint.h"

#include <gmock/gmock.h>

#include "game/data/stage.h"
#include "sketch/sketch.h"

namespace {

using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::Field;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

// Numbered from 1.
std::map<int, Stage> Campaign(const std::vector<std::string>& sketches) {
  std::map<int, Stage> stages;
  for (const std::string& sketch : sketches) {
    // The size before the insertion gives the number, so the first sketch becomes stage 1 and the
    // numbers have no gaps.
    stages.emplace(static_cast<int>(stages.size()) + 1, SketchStage(sketch));
  }
  return stages;
}

auto FaultOf(const char* what, std::vector<int> stages) {
  return AllOf(Field(&CampaignFault::what, HasSubstr(what)), Field(&CampaignFault::stages, stages));
}

// The map has more stages than these, so only the checks of single stages and their neighbours
// apply.
TEST(CampaignLintTest, EachStageFaultNamesItsStages) {
  // The corner is lopsided, so its mirror images are different sketches. On a board nine cells
  // wide, column 0 turns into column 8, which puts the R at the far right.
  const std::string kCorner = "R G\nG Y B\n";
  const std::string kRed = "mission Red 9\n";
  const std::string kBlue = "mission Blue 9\n";
  struct Case {
    const char* name;
    std::vector<std::string> sketches;
    // Empty for a sound campaign.
    const char* fault;
    std::vector<int> stages;
  };
  // The sound case has stages of 12 and 45 moves while 11 and 46 are faults, so both limits are
  // inclusive. Mirroring a belt also turns its arrow: ">" at the left matches "<" at the right,
  // and an arrow left unturned makes another layout. Missions are compared without regard to
  // order, so red and blue equals blue and red; the first stage of the last case wants red alone,
  // which is why its run starts at 2.
  const Case kCases[] = {
      {"sound",
       {kCorner + kRed, "B B\n" + kBlue, "Y\n" + kRed + "moves 12", "G\nmoves 45"},
       "",
       {}},
      {"too few moves", {kCorner + kRed, "B B\nmoves 11\n" + kBlue}, "2 has 11 moves", {2}},
      {"too many moves", {kCorner + "moves 46\n" + kRed}, "1 has 46 moves", {1}},
      {"the same layout", {kCorner + kRed, "B\n" + kBlue, kCorner + kBlue}, "same layout", {1, 3}},
      {"mirrored left and right",
       {kCorner + kRed, "_ _ _ _ _ _ _ G R\n_ _ _ _ _ _ B Y G\n" + kBlue},
       "same layout",
       {1, 2}},
      {"a belt mirrored by the editor",
       {"R+belt> G+belt> B+belt>\nY G Y\n" + kRed,
        "_ _ _ _ _ _ B+belt< G+belt< R+belt<\n_ _ _ _ _ _ Y G Y\n" + kBlue},
       "same layout",
       {1, 2}},
      {"a belt that runs the other way",
       {"R+belt> G+belt> B+belt>\nY G Y\n" + kRed,
        "_ _ _ _ _ _ B+belt> G+belt> R+belt>\n_ _ _ _ _ _ Y G Y\n" + kBlue},
       "",
       {}},
      {"mirrored up and down",
       {kCorner + kRed, "_\n_\n_\n_\n_\n_\n_\nG Y B\nR G\n" + kBlue},
       "same layout",
       {1, 2}},
      {"three in a row with the same missions", {"B\n" + kRed, "Y\n" + kRed, "G\n" + kRed}, "", {}},
      {"four in a row with the same missions",
       {kCorner + kRed, "B\n" + kBlue + kRed, "Y\n" + kRed + kBlue, "G\n" + kBlue + kRed,
        "P\n" + kBlue + kRed},
       "same kinds of mission, 4 in a row",
       {2, 3, 4, 5}},
  };
  for (const auto& [name, sketches, fault, stages] : kCases) {
    SCOPED_TRACE(name);
    const std::vector<CampaignFault> faults = FindCampaignFaults(Campaign(sketches), 300);
    if (std::string(fault).empty()) {
      EXPECT_THAT(faults, IsEmpty());
    } else {
      // A single matcher also demands a single fault, so a case fails if another check speaks up
      // too.
      EXPECT_THAT(faults, ElementsAre(FaultOf(fault, stages)));
    }
  }
}

// A mirrored outline is the same outline; food counts only of the kinds that are asked for.
TEST(CampaignLintTest, OnlyTheWholeMapIsCheckedForWhatItCovers) {
  const std::map<int, Stage> stages = Campaign({
      "R G .\n. . .\nmission Red 9\nspawn Spiral max=2",
      "_ _ _ _ _ _ B Y B\n_ _ _ _ _ _ exit . .\nmission StrawberryCake 1\nspawn food",
  });
  // Two stages of three are not the whole map yet, so nothing is said of what they leave out.
  EXPECT_THAT(FindCampaignFaults(stages, 3), IsEmpty());

  const std::vector<CampaignFault> faults = FindCampaignFaults(stages, 2);
  // The second board is the first one's shape moved to the right edge and mirrored, hence 1
  // outline and not 2.
  EXPECT_THAT(faults, Contains(FaultOf("have 1 board outlines, not 60", {})));
  EXPECT_THAT(faults, Contains(FaultOf("0 stages have drop directions of their own", {})));
  const auto missing = [&faults](const char* list) {
    for (const CampaignFault& fault : faults) {
      if (fault.what.starts_with(list)) return fault.what;
    }
    // An empty text fails the HasSubstr matchers below, so a fault that is not reported cannot
    // pass merely by lacking the unwanted names.
    return std::string();
  };
  EXPECT_THAT(
      missing("no stage has the layers"),
      AllOf(HasSubstr("Ring"), Not(HasSubstr("FoodArrive")), Not(HasSubstr("Default_Full"))));
  EXPECT_THAT(
      missing("no stage holds or spawns"),
      AllOf(HasSubstr("Ghost"), HasSubstr("Misson_Food2"), Not(HasSubstr("Misson_Food1")),
            Not(HasSubstr("Spiral")), Not(HasSubstr("Normal")), Not(HasSubstr("CondItem_Last"))));
  // Spiral counts as a piece because the first stage spawns it, but no mission asks for it, so it
  // is absent from the list above and present in this one.
  EXPECT_THAT(missing("no stage asks for"),
              AllOf(HasSubstr("Blue"), HasSubstr("Spiral"), Not(HasSubstr("Red")),
                    Not(HasSubstr("StrawberryCake")), Not(HasSubstr("None"))));
}

}  // namespace
