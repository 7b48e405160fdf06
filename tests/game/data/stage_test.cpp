/*
 * Checks stage files from reading to saving: defaults, spawn rules, refusal of boards that cannot
 * run, the readable file form and the weight tables. Most boards start as sketches; one busy
 * sketch is turned into JSON and damaged in one place at a time to see which field the error
 * names. FromJson alone only fills in fields, while ParseStage and the loaders also check that the
 * stage can run. Loading tells a missing stage, which gives null, from an unusable one, which
 * throws.
 */
#include "game/data/stage.h"

#include <filesystem>

#include "engine/io/files.h"
#include "engine/io/packed_text.h"
#include "game/data/data_manager.h"
#include "game/data/stage_text.h"
#include "game/data/zip_manager.h"
#include "sketch/sketch.h"
#include "support/engine_test.h"

namespace {

using testing::Each;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;

// The cell numbers in the errors below come from this layout: cake at 0, 1, 9 and 10, jewel tree
// at 2, 3, 11 and 12, stele at 4, 5, 13 and 14, belt from 6 to 8, cracker at 15. The score needs
// more than 32 bits, and the quoted key tests escaping.
constexpr char kBusyStage[] = R"(cakeA cakeB jewelA jewelB .+stele2x2+cover . belt> belt> belt>
                                 cakeC cakeD jewelC jewelD .                . crackerR
                                 mission MintCake 2
                                 spawn Key rows=0
                                 scoreStar3 5000000000
                                 serialKey "a \"key\""
                                 drops
                                 v v> v!)";

// The file of the busy stage, with the first `from` changed to `to`.
std::string BusyFile(const std::string& from, const std::string& to) {
  std::string text = ToJson(SketchStage(kBusyStage));
  // `from` must occur in the text, as replace throws out_of_range when find has no match. The rest
  // of the file stays as it was.
  return text.replace(text.find(from), from.size(), to);
}

// Works in an empty folder for as long as it lives.
class ScratchFolder {
 public:
  // mkdtemp writes the real name over the X's in m_path, so the destructor later removes that very
  // folder. The working folder belongs to the whole process, which is what makes relative paths
  // land here.
  ScratchFolder() { std::filesystem::current_path(mkdtemp(m_path.data())); }
  ~ScratchFolder() {
    // The old folder is entered again first, so the process is not left inside the one being
    // removed.
    std::filesystem::current_path(m_before);
    std::filesystem::remove_all(m_path);
  }

 private:
  // Initialised before the constructor's body changes the working folder, so it holds the place to
  // return to.
  std::filesystem::path m_before = std::filesystem::current_path();
  std::string m_path = testing::TempDir() + "stage-XXXXXX";
};

TEST(Stage, MissingAndNullFieldsHaveTheirDefaults) {
  // No check for a playable board happens here: a stage with hardly a field in it is accepted and
  // gets its defaults.
  Stage stage = FromJson<Stage>(R"({"DropDirs": null, "KeySpawnLineY": null, "unheard": 1})", "");
  EXPECT_EQ(stage.TimeBomb_FirstCount, 15);
  EXPECT_EQ(stage.IceCreamCreator_Interval, 1);
  EXPECT_EQ(stage.hintItemType, ItemType::None);
  EXPECT_THAT(stage.KeySpawnLineY, Each(true));
  EXPECT_THAT(stage.KeySpawnLine, Each(false));

  stage.CreateGravity();
  // Without given directions all 81 cells of the 9 by 9 board are fed from above.
  EXPECT_EQ(stage.DropDirs, std::vector(81, std::vector{DROP_DIR::U}));
}

TEST(Stage, EachKindReachesItsOwnSpawnFields) {
  const std::pair<std::string, ItemType> kinds[] = {{"food", ItemType::Misson_Food4},
                                                    {"Spiral", ItemType::Spiral},
                                                    {"Donut", ItemType::Donut},
                                                    {"TimeBomb", ItemType::TimeBomb},
                                                    {"Mystery", ItemType::Mystery},
                                                    {"Chameleon", ItemType::Chameleon},
                                                    {"Key", ItemType::Key}};
  for (const auto& [name, type] : kinds) {
    SCOPED_TRACE(name);
    // Foods have no lower limit of their own, so the sketch leaves min out for them and 0 is
    // expected.
    const int least = IsFood(type) ? 0 : 2;
    Stage stage = SketchStage(".\nspawn " + name + " max=5 every=4 count=3 columns=1 rows=2" +
                              (least ? " min=2" : ""));
    const SpawnRule rule = stage.SpawnRuleOf(type);
    EXPECT_THAT((std::array{rule.minExist, rule.maxExist, rule.interval, rule.spawnCnt}),
                ElementsAre(least, 5, 4, 3));
    EXPECT_TRUE(stage.IsOnSpawnLine(type, 1, 0));
    // Without gravity only the column decides, so row 2 does not help column 0.
    EXPECT_FALSE(stage.IsOnSpawnLine(type, 0, 2));
    stage.isUseGravity = true;
    // With gravity the row has to match as well: column 1 alone is no longer enough, and column 1
    // with row 2 is.
    EXPECT_FALSE(stage.IsOnSpawnLine(type, 1, 0));
    EXPECT_TRUE(stage.IsOnSpawnLine(type, 1, 2));
  }
}

TEST(StageFile, ThatCannotRunIsRefusedByField) {
  // Each case swaps the first match of `from` in the busy stage. When an anchor is the part
  // replaced, the error names another cell of the object: with the stele's layer at cell 4 gone,
  // it is cell 5 that finds no anchor.
  const struct {
    std::string from, to, error;
  } cases[] = {
      {"{", "{{", "parse error"},
      {R"("items":["None")", R"("items":["Toffee")", "items[0]: unknown name"},
      {R"("items":["None")", R"("items":["CondItem_Last")", "items[0]: no such piece"},
      {R"("colors":["None",)", R"("colors":[)", "colors: expected 81"},
      {R"("appearColor")", R"("ignored")", "appearColor: no colour"},
      {R"("panels")", R"("ignored")", "panels: no cell has a floor"},
      {R"("focus":[])", R"("focus":[80,81])", "focus[1]:"},
      {R"("focus":[])", R"("focus":[-1])", "focus[0]:"},
      {R"("DropDirs")", R"("ignored")", "DropDirs: expected 81"},
      {R"(["U","List"])", R"(["List"])", "DropDirs[2]:"},
      {R"(["U","L"])", "[]", "DropDirs[1]:"},
      {R"("limit_Move":30)", R"("limit_Move":2147483647)", "limit_Move:"},
      {R"("MintCake")", R"("Red")", "missionInfo[0]: Red is no food"},
      {R"(["Line_X")", R"(["None")", "JewelTreeItem[0]:"},
      {R"("Cracker")", "null", "panels[15]: a layer has no paneltype"},
      {R"("Cracker","defence":1)", R"("Cracker","defence":8)", "panels[15]: the defence"},
      {"Cake_A", "Jam", "panels[1]: Cake_B is without its Cake_A"},
      {"Cake_D", "Jam", "panels[0]: the cake is without its Cake_D"},
      {"JewelTree_A", "Jam", "panels[3]: JewelTree_B is without its JewelTree_A"},
      {"ConveyerBelt", "Jam", "panels[7]: the belt is broken"},
      {R"("Stele")", R"("Jam")", "panels[5]: the stele is without its anchor"},
      {R"("value":4)", R"("value":81)", "panels[4]: the stele is without its anchor"},
      {R"("Stele","defence":3)", R"("Stele","defence":1)", "panels[13]: the cell lies outside"},
      {R"("Stele","defence":3)", R"("Stele","defence":6)", "panels[4]: the defence"},
      {R"(\"Start\")", R"(\"Begin\")", "panels[6]: addData: Type: unknown name"},
      {R"(\"Mid\",\"Dir_In\":\"Left)", R"(\"Mid\",\"Dir_In\":\"Top)",
       "panels[6]: the belt is broken"},
      {R"(\"WaropIndex\":6)", R"(\"WaropIndex\":7)", "panels[6]: the belt needs one End"},
  };
  for (const auto& bad : cases) {
    // The file's name comes first in the message and the field after it. Of the focus cells 80 and
    // 81 only the second is named, since the board ends at 80.
    EXPECT_THAT(DataErrorOf([&] { ParseStage(BusyFile(bad.from, bad.to), "7.txt"); }),
                StartsWith("7.txt: " + bad.error));
  }
}

TEST(StageFile, ObjectsMustFitTheBoard) {
  const std::pair<const char*, const char*> cases[] = {
      {". . . . . . . . cakeA\ncakeB", "panels[8]: Cake_A reaches off the board"},
      {".\n.\n.\n.\n.\n.\n.\n.\njewelA jewelB", "panels[72]: JewelTree_A reaches off the board"},
      {". . . . . . . stele3x2", "panels[7]: the stele reaches off the board"},
      {". stele1x2\nstele2x1", "panels[10]: two steles share the cell"},
      {". . . . . . . . belt>", "panels[8]: the belt is broken"},
  };
  for (const auto& [sketch, error] : cases) {
    // Sketching runs the same board checks. With a 1x2 stele at cell 1 and a 2x1 stele at cell 9,
    // both reach cell 10, and that cell is the one reported.
    EXPECT_THAT(DataErrorOf([&] { SketchStage(sketch); }), HasSubstr(error));
  }
}

TEST(StageFile, ThatIsOnlyPoorLoads) {
  // An entrance without an exit, no mission, no spawn column and no moves make a stage nobody can
  // win, yet nothing that would stop it from loading.
  EXPECT_NO_THROW(SketchStage(". in1 .+stele2x1\nmission none\nspawn default columns=\nmoves 0"));
}

TEST(StageFile, IsSavedReadablyAndLoadsAsItWas) {
  const ScratchFolder folder;
  const Stage stage = SketchStage(kBusyStage);
  DataManager::SaveStage(7, stage, 1);

  const std::string path = "Assets/Data/Stage/B/7.txt";
  // The file opens with a UTF-8 byte order mark, which loading has to accept, and puts the
  // directions of nine cells, one board row, on a line.
  EXPECT_THAT(ReadFile(path).value(), StartsWith("\xEF\xBB\xBF"
                                                 R"({
  "DropDirs": [
    ["U"], ["U","L"], ["U","List"], ["U"], ["U"], ["U"], ["U"], ["U"], ["U"],
    ["U"],)"));
  EXPECT_EQ(ToJson(*DataManager::LoadStageFile(path)), ToJson(stage));

  // A file that does not exist is reported by the result and not by an exception.
  EXPECT_FALSE(ZipManager::Zip("absent.txt", "7.zip", "sugar"));
  ASSERT_TRUE(ZipManager::Zip(path, "7.zip", "sugar"));
  EXPECT_EQ(ZipManager::UnZipText(ReadFile("7.zip").value(), "sugar"), FormatStage(stage));
}

TEST(StageFile, WithoutGravityHasNoDirections) {
  Stage stage = SketchStage(".");
  stage.CreateGravity();
  // The directions were filled in just before, but as the stage does not use gravity they are
  // written as null.
  EXPECT_THAT(FormatStage(stage), HasSubstr(R"("DropDirs": null)"));
  EXPECT_THAT(FormatStage(stage), HasSubstr(R"("KeySpawnLineY": null)"));
}

TEST(DataManager, LoadsPackedStages) {
  Resources resources(DataFolder());
  AddPackedText(resources, "Data/Stage/9001", FormatStage(SketchStage(".\nmoves 7")));
  AddPackedText(resources, "Data/Stage/9002", "{}");

  EXPECT_EQ(DataManager::LoadStage(resources, 9001)->limit_Move, 7);
  // The record exists but fails the check, so its resource path is named in an error; 9003, which
  // was never added, gives null instead.
  EXPECT_THAT(DataErrorOf([&] { DataManager::LoadStage(resources, 9002); }),
              StartsWith("Data/Stage/9002: appearColor"));
  EXPECT_EQ(DataManager::LoadStage(resources, 9003), nullptr);
}

TEST(WeightTables, PiecesAreTotalledApartFromLayers) {
  MysteryData table;
  // Weighting column n with 2^n makes each bit of a sum tell whether its column was counted.
  for (int column = 0; column < 22; ++column) table.List_Prob[9][column] = 1 << column;
  table.InitTotal();
  EXPECT_EQ(table.total[9], 0b11'1111'1111'1111'1111'1111);
  // Bits 0 to 4, 16 to 18, 20 and 21 are set: those columns are pieces. Columns 5 to 15 and 19 are
  // layers and count in the full total only.
  EXPECT_EQ(table.totalonlyItem[9], 0b11'0111'0000'0000'0001'1111);
}

TEST(WeightTables, EveryShippedRowCanBeDrawnFrom) {
  Resources resources(DataFolder());
  const auto mystery = DataManager::LoadMysteryData(resources);
  const auto tree = DataManager::LoadSTreeData(resources);
  ASSERT_TRUE(mystery && tree);
  // A row whose weights sum to 0 leaves nothing to draw. The piece total is the stricter test,
  // because the full total contains it.
  EXPECT_THAT(mystery->totalonlyItem, Each(testing::Gt(0)));
  EXPECT_THAT(tree->total, Each(testing::Gt(0)));
}

TEST(WeightTables, BadOnesAreRefused) {
  Resources resources(DataFolder());
  MysteryData negative;
  negative.List_Prob[2][0] = -1;
  AddPackedText(resources, "Data/Stage/Item/MysteryData", ToJson(negative));
  AddPackedText(resources, "Data/Stage/Item/S_TreeData", R"({"List_Prob": [[1]]})");

  // The two tables fail in different ways: a negative weight throws and names its row, while a
  // table of the wrong shape loads as null, so callers must handle both.
  EXPECT_THAT(DataErrorOf([&] { DataManager::LoadMysteryData(resources); }),
              HasSubstr("List_Prob[2]"));
  EXPECT_EQ(DataManager::LoadSTreeData(resources), nullptr);
}

}  // namespace
