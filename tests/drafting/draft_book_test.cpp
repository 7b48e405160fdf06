/*
 * Drafts stages from small texts and compares the cells, settings and error messages that come
 * out. Book reads a shape, a theme, drops and the test's plans into one DraftBook; Draft then
 * turns a plan into a Stage, and Sketch writes it as words. TokenAt and SketchCells bring both
 * forms down to one word per cell. Cells are numbered row by row from the top left, nine to a row,
 * and messages give them as x,y.
 */
#include "drafting/draft_book.h"

#include "engine/io/data_error.h"
#include "sketch/cell_token.h"
#include "support/engine_test.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// A box with its left column and its bottom right corner cut away.
constexpr std::string_view kShapes = R"(shape notched   # the outline
. # # # # # # # #
. # # # # # # # #
. # # # # # # # #
. # # # # # # # #
. # # # # # # # #
. # # # # # # # #
. # # # # # # # #
. # # # # # # # #
. # # # # # # # .
)";

// A belt along the top, a warp, a den and an exit, and ingredients, one of them on the notch.
constexpr std::string_view kThemes = R"(
theme works
. > > >! . . . . .
. . . . . . . . .
. . a a . . i1 . .
. . a a . . . . .
. . . . b b . . .
. ^s . . b b . . .
. . . . . . d . .
. . . . . . o1 e .
a . . . . . . . a     # the two a's on holes
)";

// An arrow shows where pieces move, while the stage stores the side they come from: > on cell 0
// becomes L, and v! on cell 80 becomes U with List added.
constexpr std::string_view kDrops = R"(
drops sideways
> > > > > > > > v
v v v v v v v v v
v v v v v v v v v
v v v v v v v v v
v v v v v v v v v
v v v v v v v v v
v v v v v v v v v
v v v v v v v v v
v v v v v v v v v!
)";

DraftBook Book(std::string_view plans) {
  DraftBook book;
  // The path serves to name the place of an error. What a text holds is told by its own heading,
  // which is why ErrorOf can read a shape or a theme under a plans path.
  book.Read(kShapes, "shapes/test.txt");
  book.Read(kThemes, "themes/test.txt");
  book.Read(kDrops, "drops/test.txt");
  book.Read(plans, "plans/test.txt");
  return book;
}

std::string TokenAt(const Stage& stage, int x, int y) {
  // Cell 4,4 is 4 + 9 * 4 = 40.
  const int cell = x + MatchDefine::MaxX * y;
  return CellToken(stage.items[cell], stage.colors[cell], stage.panels[cell].listinfo);
}

// The words of the sketch's board, row by row.
std::vector<std::string> SketchCells(const std::string& sketch) {
  std::vector<std::string> cells;
  std::istringstream rows(sketch);
  // Reads the first 81 words and ignores what follows the board. A sketch that is too short leaves
  // empty strings, which then fail the comparison.
  for (int i = 0; i < MatchDefine::CellCount; ++i) cells.emplace_back(), rows >> cells.back();
  return cells;
}

TEST(DraftBook, LaysTheThemeOnTheShape) {
  const DraftBook book = Book("31 notched works a=ice2 b=G-+wafer  # a comment\n");
  const Stage stage = book.Draft(book.Plans().at(0));

  EXPECT_EQ(TokenAt(stage, 0, 0), "_");  // The shape's hole.
  EXPECT_EQ(TokenAt(stage, 0, 8), "_");  // An ingredient on a hole is dropped.
  EXPECT_EQ(TokenAt(stage, 8, 8), "_");
  EXPECT_EQ(TokenAt(stage, 4, 0), ".");         // Nothing in the theme: a random piece.
  EXPECT_EQ(TokenAt(stage, 2, 2), ".+ice2");    // A cage gets a piece to hold.
  EXPECT_EQ(TokenAt(stage, 4, 4), "G-+wafer");  // A word with its piece stands as written.
  EXPECT_EQ(TokenAt(stage, 1, 5), "^");
  EXPECT_EQ(TokenAt(stage, 6, 2), ".+in1");
  EXPECT_EQ(TokenAt(stage, 6, 7), ".+out1");
  EXPECT_EQ(TokenAt(stage, 6, 6), ".+den");
  EXPECT_EQ(TokenAt(stage, 7, 7), ".+exit");
  EXPECT_EQ(TokenAt(stage, 1, 0), ".+belt>");
  EXPECT_EQ(TokenAt(stage, 3, 0), ".+belt>");
}

TEST(DraftBook, FlipsMoveTheThemeAndTurnItsBelts) {
  struct Case {
    std::string_view flip;
    int firstBelt;  // Where the belt's first cell, at 1,0 unflipped, goes.
    std::string_view arrow;
    int iceCell;  // Where the ice at 2,2 goes.
  };
  constexpr int kSide = MatchDefine::MaxX;
  // Sideways, x becomes 8 - x, so the belt's start goes from 1 to 7; y does the same for rows. The
  // turn r is clockwise and takes x,y to 8 - y,x: 1,0 goes to 8,1, and a belt to the right then
  // runs down.
  const Case kCases[] = {
      {"", 1, "belt>", 2 + 2 * kSide},
      {"x", 7, "belt<", 6 + 2 * kSide},
      {"y", 1 + 8 * kSide, "belt>", 2 + 6 * kSide},
      {"xy", 7 + 8 * kSide, "belt<", 6 + 6 * kSide},
      {"r", 8 + 1 * kSide, "beltv", 6 + 2 * kSide},
  };
  for (const Case& test : kCases) {
    const std::string flip = test.flip.empty() ? "" : " flip=" + std::string(test.flip);
    const DraftBook book = Book("31 notched works a=ice b=~ " + flip);
    const std::vector<std::string> cells = SketchCells(book.Sketch(book.Plans().at(0)));
    EXPECT_EQ(cells[test.firstBelt], ".+" + std::string(test.arrow)) << test.flip;
    EXPECT_EQ(cells[test.iceCell], ".+ice") << test.flip;
  }
}

TEST(DraftBook, ACakeFillsEachBlockOfItsIngredientQuarterByQuarter) {
  // The plan names only the A quarter, and the draft fills in B to the right, C below and D
  // across, each with the same number. The theme's two single a's lie on holes and must be dropped
  // before blocks are looked for, or they would be refused as incomplete.
  const DraftBook book = Book("31 notched works a=cakeA2 b=~");
  const Stage stage = book.Draft(book.Plans().at(0));
  EXPECT_EQ(TokenAt(stage, 2, 2), "cakeA2");
  EXPECT_EQ(TokenAt(stage, 3, 2), "cakeB2");
  EXPECT_EQ(TokenAt(stage, 2, 3), "cakeC2");
  EXPECT_EQ(TokenAt(stage, 3, 3), "cakeD2");
  EXPECT_EQ(TokenAt(stage, 4, 4), "~");
}

TEST(DraftBook, SettingsReachTheStage) {
  // The dash stands for no theme. Within spawn, a semicolon starts the next entry, so max and
  // every belong to Spiral and columns to default. The columns 0123 set the first four of nine
  // flags, and set writes a stage field by its name.
  const DraftBook book = Book(
      "33 notched - mission=Red:25,Wafer colors=RGB moves=24 stars=1,2,3 drops=sideways "
      "spawn=Spiral max=3 every=2;default columns=0123 set=TimeBomb_FirstCount:7\n");
  const Stage stage = book.Draft(book.Plans().at(0));

  EXPECT_EQ(ToJson(stage.missionInfo), R"([{"type":"OrderN","kind":"Red","count":25},)"
                                       R"({"type":"Wafer","kind":"Wafer","count":0}])");
  EXPECT_THAT(stage.appearColor, ElementsAre(true, false, true, true, false, false));
  EXPECT_EQ(stage.limit_Move, 24);
  EXPECT_EQ(stage.scoreStar3, 3);
  EXPECT_EQ(stage.Spiral_MaxExist, 3);
  EXPECT_EQ(stage.Spiral_Interval, 2);
  EXPECT_THAT(stage.defaultSpawnLine,
              ElementsAre(true, true, true, true, false, false, false, false, false));
  EXPECT_EQ(stage.TimeBomb_FirstCount, 7);
  ASSERT_TRUE(stage.isUseGravity);
  EXPECT_THAT(stage.DropDirs[0], ElementsAre(DROP_DIR::L));  // From the left.
  EXPECT_THAT(stage.DropDirs[80], ElementsAre(DROP_DIR::U, DROP_DIR::List));
}

// A theme with a single cell of a.
constexpr std::string_view kLone = R"(theme lone
. . a a . . . . .
. . a . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
)";

// Returns the first complaint, whether from reading or from drafting. The second text is read
// after the plans, and a plan may still use a theme from it, because names are looked up only when
// the plan is drafted.
std::string ErrorOf(std::string_view plans, std::string_view more = "") {
  try {
    DraftBook book = Book(plans);
    book.Read(more, "plans/more.txt");
    for (const PlanLine& plan : book.Plans()) book.Draft(plan);
  } catch (const DataError& error) {
    return error.what();
  }
  return "no error";
}

TEST(DraftBook, RefusesWhatItCannotDraftAndSaysWhere) {
  struct Case {
    std::string_view plans;
    std::string_view more;
    std::string_view error;
  };
  const Case kCases[] = {
      {"\n31 heart works a=ice b=ice", "", "plans/test.txt:2: stage 31: there is no shape"},
      {"31 notched rings", "", "plans/test.txt:1: stage 31: there is no theme named rings"},
      {"31 notched works a=iceberg b=ice", "", "plans/test.txt:1: expected a number"},
      {"31 notched works a=ice", "", "the plan gives no b="},
      {"31 notched works a=ice b=ice mission=Nothing", "", "plans/test.txt:1: expected a kind"},
      {"31 notched works a=ice b=ice size=3", "", "plans/test.txt:1: expected KEY=VALUE"},
      {"36 notched works a=ice b=ice", "", "plans/test.txt:1: stage 36 is made by hand"},
      {"31 notched - moves=20", "\n\n31 notched - moves=21",
       "plans/more.txt:3: stage 31 is planned already, at plans/test.txt:1"},
      {"31 notched works a=ice b=ice flip=x\n", "shape full\n# # # # # # # # #\n",
       "plans/more.txt: the shape ends after 1 of its nine rows"},
      {"", "theme split\n. . . .\n", "plans/more.txt:2: expected row 1 of theme split"},
      {"31 notched lone a=cakeA", kLone, "cakeA on cell 2,0 is not the top left of a 2x2"},
  };
  for (const Case& test : kCases) {
    EXPECT_THAT(ErrorOf(test.plans, test.more), HasSubstr(test.error)) << test.plans;
  }
}

TEST(DraftBook, FixturesRefuseAHole) {
  std::string walled = "theme walled\n";
  // Puts a belt on the first cell of the second and third rows, both holes of the shape. Unlike an
  // ingredient, which is dropped there, a belt is refused.
  for (const std::string_view left : {".", "v", "v!", ".", ".", ".", ".", ".", "."}) {
    walled.append(left).append(" . . . . . . . .\n");
  }
  EXPECT_THAT(ErrorOf("31 notched walled", walled),
              HasSubstr("theme walled puts \"v\" on cell 0,1, a hole of shape notched"));
  // The flip moves the belt to column 8, where those rows have cells. The shape itself is not
  // flipped, or the belt would still be on holes.
  EXPECT_EQ(ErrorOf("31 notched walled flip=x", walled), "no error");
}

}  // namespace
