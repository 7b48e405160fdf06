/*
 * Checks that stages survive the editor: opened and written back, turned and mirrored, refused, or
 * saved for a later launch. Most tests compare the text from FormatStage, so any field that is
 * lost or changed shows up as a difference. Turning has to move the cells and also rename the
 * parts of shapes that know a side or corner. The saving tests call PlayGame, which writes the
 * stage before play, and look at the files and the editor's message.
 */
#include <fstream>

#include "editor_fixture.h"
#include "engine/io/files.h"
#include "engine/io/packed_text.h"
#include "game/data/stage_text.h"
#include "sketch/sketch.h"

namespace {

// Has every cell save itself, so that the comparison also covers what the cells hold and not just
// the record that was opened.
void WriteEveryCellBack(EditorGrid& grid) {
  for (EBoard& cell : grid.m_ListEBoard) cell.SaveCopyData();
}

std::string Written(EditorGrid& grid) {
  return FormatStage(grid.RecordToWrite());
}

TEST_F(EditorTest, LoadingAndSavingLeavesEveryShippedStageAsItIs) {
  EditorGrid& grid = OpenEditor(1);
  for (int stage = 1; DataManager::LoadStage(resources, stage); ++stage) {
    SCOPED_TRACE(stage);
    const std::string shipped = *ReadPackedText(resources, "Data/Stage/" + std::to_string(stage));
    grid.Open(*DataManager::LoadStage(resources, stage));
    WriteEveryCellBack(grid);
    EXPECT_EQ(Written(grid), shipped);
  }
}

TEST_F(EditorTest, KeepsWhatThePaletteDoesNotOffer) {
  // Nine hit points of bread, five of an ice cage, and a piece of no colour.
  const Stage stage = SketchStage("bread9 R+ice5 ? G  B\n.  .  .  . .");
  // The test rests on these two absences: if the palette gained such an entry, the stage would no
  // longer show that unlisted values are kept.
  ASSERT_EQ(CompManager::GetPanelComp(PanelType::Bread_Block, 9), nullptr);
  ASSERT_EQ(CompManager::GetItemComp(ItemType::Normal, ColorType::None), nullptr);
  EditorGrid& grid = OpenEditor(90);
  grid.Open(stage);
  WriteEveryCellBack(grid);
  EXPECT_EQ(Written(grid), FormatStage(stage));
}

// Every kind of thing that knows a side or a corner.
constexpr char kShapes[] = R"(
  cakeA cakeB .+stele3x2 . .      ~    in1   ~    ~
  cakeC cakeD .          . .      ~    ~     ~    ~
  belt> beltv jewelA     jewelB   ~    out1  .+stele2x1 .  ~
  belt^ belt< jewelC     jewelD   ~    ~     ~    ~    ~
  belt> belt> belt>      .+ice2   R    G     B    Y    .
  focus 0,0 4,4
  drops
  v v > v v v v v v
  v < v v v v v v v!
)";

TEST_F(EditorTest, TurnsAndMirrorsGiveStagesThatLoadAndComeBackWhole) {
  const Stage stage = SketchStage(kShapes);
  EditorGrid& grid = OpenEditor(90);
  // Opens the untouched stage on every call, so turns never add up between calls. The drop
  // directions turn in a step of their own and need the same number of turns as the cells.
  const auto turned = [&](RotType type, int times) {
    grid.Open(stage);
    for (int i = 0; i < times; ++i) {
      grid.RotStage(type);
      grid.RotStage_Drop(type);
    }
    return Written(grid);
  };
  // Zero turns give the text as the editor writes it, which is the fair thing to compare with
  // after a full round.
  const std::string original = turned(RotType::R, 0);
  // The number is how many times the change must be applied to come back: two for a mirror, four
  // for a quarter turn. The stages in between must still parse.
  for (const auto& [type, back] : {std::pair{RotType::X, 2}, {RotType::Y, 2}, {RotType::R, 4}}) {
    SCOPED_TRACE(static_cast<int>(type));
    for (int times = 1; times < back; ++times) {
      EXPECT_NO_THROW(ParseStage(turned(type, times), "turned"));
    }
    EXPECT_EQ(turned(type, back), original);
  }
}

TEST_F(EditorTest, AQuarterTurnRelabelsAndReanchors) {
  // A quarter turn clockwise sends row r, column c to row c, column 8 - r. Cell 10 is row 1,
  // column 1, so mirroring it gives column 7, cell 16, or row 7, cell 64.
  EXPECT_EQ(RotIdx(0, RotType::R), 8);
  EXPECT_EQ(RotIdx(8, RotType::R), 80);
  EXPECT_EQ(RotIdx(80, RotType::R), 72);
  EXPECT_EQ(RotIdx(72, RotType::R), 0);
  EXPECT_EQ(RotIdx(40, RotType::R), 40);
  EXPECT_EQ(RotIdx(10, RotType::X), 16);
  EXPECT_EQ(RotIdx(10, RotType::Y), 64);

  EditorGrid& grid = OpenEditor(90);
  grid.Open(SketchStage("cakeA cakeB .+stele3x2\ncakeC cakeD"));
  grid.RotStage(RotType::R);
  const auto layer = [&](int cell, PanelType type) { return grid.CSD.panels[cell].Find(type); };
  // The cake's Cake_C moves from 9 to 7 and is now the top left quarter, so it has to become
  // Cake_A; the other three change names in the same way.
  EXPECT_TRUE(layer(7, PanelType::Cake_A) && layer(8, PanelType::Cake_B) &&
              layer(16, PanelType::Cake_C) && layer(17, PanelType::Cake_D));
  for (const int cell : {25, 26, 34, 35, 43, 44}) {
    const PanelData* stele = layer(cell, PanelType::Stele);
    ASSERT_TRUE(stele) << cell;
    // The stele was anchored at 2, which turns to 26, its new top right. The anchor must therefore
    // move to 25, which was cell 11.
    EXPECT_EQ(stele->value, 25);
    EXPECT_EQ(stele->defence, static_cast<int>(SteleType::Stele_2X3));
  }
}

TEST_F(EditorTest, AStageTheGameWouldRefuseIsNotWrittenAndTheEditorSaysWhy) {
  EditorGrid& grid = OpenEditor(1);
  grid.CSD.appearColor.fill(false);
  EditorManager::Instance->PlayGame();
  Step(2);
  EXPECT_THAT(EditorManager::Instance->Message(), testing::HasSubstr("no colour appears"));
  EXPECT_FALSE(ReadFile(StageFile(1)));
  EXPECT_EQ(engine->GetScene().Root().Find("Canvas/Editor")->Name(), "Editor");
}

TEST_F(EditorTest, AWrittenStageIsRepackedWhereALaterLaunchReadsIt) {
  EditorGrid& grid = OpenEditor(1, "packed");
  Paint(grid, PieceEntry(ItemType::Bomb, ColorType::RED), 58);
  EditorManager::Instance->PlayGame();

  // A second Resources on the same folder plays the part of the later launch, so the bomb can only
  // come from what was written to disk.
  Resources later("packed");
  later.AddFile("settings.json", *resources.Read("settings.json"));
  const auto stage = DataManager::LoadStage(later, 1);
  ASSERT_TRUE(stage);
  EXPECT_EQ(stage->items[58], ItemType::Bomb);
}

TEST_F(EditorTest, AFileThatCannotBeWrittenLeavesTheWorkAsItIs) {
  // The temporary stream creates the file and closes it at once. It lands in the scratch folder,
  // which the fixture has made the working folder, and a folder of that name can then no longer be
  // made.
  std::ofstream("Assets");  // A file where the stages' folder should be.
  EditorGrid& grid = OpenEditor(1);
  Paint(grid, PieceEntry(ItemType::Bomb, ColorType::RED), 58);
  EditorManager::Instance->PlayGame();
  Step(2);
  EXPECT_THAT(EditorManager::Instance->Message(), testing::HasSubstr("Assets"));
  EXPECT_EQ(grid.CSD.items[58], ItemType::Bomb);
  EXPECT_TRUE(engine->GetScene().Root().Find("Canvas/Editor"));
}

}  // namespace
