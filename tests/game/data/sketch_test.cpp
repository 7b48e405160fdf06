/*
 * Turns small text pictures into stages and back, which gives other tests a short way to write a
 * board. SketchStage reads a picture followed by setting lines, ParseCellToken reads one word, and
 * CellToken writes a cell as its word. The board is nine cells wide and numbered row by row, so
 * the cell at column x and row y is y * 9 + x. Words are joined to a cell by plus signs, and
 * objects that span cells are linked after reading.
 */
#include "sketch/sketch.h"

#include "support/engine_test.h"

namespace {

using testing::ElementsAre;
using testing::StartsWith;

std::string TokenAt(const Stage& stage, int cell) {
  return CellToken(stage.items[cell], stage.colors[cell], stage.panels[cell].listinfo);
}

std::string BeltAt(const Stage& stage, int cell) {
  // A belt keeps its settings as JSON inside its layer's addData. Find is dereferenced unchecked,
  // so the cell must have a belt.
  const auto belt =
      FromJson<ConveyerBeltInfo>(stage.panels[cell].Find(PanelType::ConveyerBelt)->addData, "");
  std::string text;
  for (const auto name : {EnumName(belt.Type), EnumName(belt.Dir_In), EnumName(belt.Dir_Out)}) {
    text.append(name).append(" ");
  }
  return text + std::to_string(belt.WaropIndex);
}

TEST(Sketch, EveryPieceAndLayerHasAWordOfItsOwn) {
  for (const EnumEntry& entry : EnumEntries<ItemType>()) {
    const auto item = static_cast<ItemType>(entry.value);
    // An entry of the enum that is no piece, so it has no word to test.
    if (item == ItemType::CondItem_Last) continue;
    EXPECT_EQ(ParseCellToken(CellToken(item, ColorType::BLUE)).item, item) << entry.name;
  }
  for (const EnumEntry& entry : EnumEntries<PanelType>()) {
    const PanelData layer{static_cast<PanelType>(entry.value), 1, 0, "{}"};
    const SketchCell cell = ParseCellToken(CellToken(ItemType::None, ColorType::None, {layer}));
    // Just the last layer is compared, since parsing may put others, such as a floor, before it.
    EXPECT_EQ(cell.layers.back().paneltype, layer.paneltype) << entry.name;
  }
}

TEST(Sketch, APictureReadsBackAsItWasDrawn) {
  const std::vector<std::string> row = {"G-+wafer2+ice", "~",           "^",     "rainbow+out3",
                                        "crackerP",      ".bear+ring.", "cream", "creamer"};
  // The comment and the blank line take up no row, so the words that follow land in cells 0 to 7.
  std::string text = "# A comment\n\n";
  for (const std::string& token : row) text += token + " ";
  const Stage stage = SketchStage(text);

  for (size_t x = 0; x < row.size(); ++x) EXPECT_EQ(TokenAt(stage, x), row[x]);
  EXPECT_EQ(TokenAt(stage, 8), "_");
  EXPECT_EQ(TokenAt(stage, 80), "_");
  EXPECT_EQ(stage.colors[0], ColorType::GREEN);
  EXPECT_EQ(stage.panels[0].listinfo[0].paneltype, PanelType::Default_Full);
  // A number at the end of a word goes where its layer needs it: wafer2 sets the defence to 2,
  // while out3 sets the value to 3.
  EXPECT_EQ(stage.panels[0].listinfo[1].defence, 2);
  EXPECT_EQ(stage.panels[3].listinfo[1].value, 3);
}

TEST(Sketch, StelesAndBeltsAreLinked) {
  const Stage stage = SketchStage(R"(belt> beltv  belt> beltv .+stele1x2 .+stele2x1 .+stele2x1
                                     _     belt>! belt^ belt< .+cover)");
  // The first belt runs from cell 0 to 1 and down to 10, where the "!" ends it. Each cell's entry
  // side faces the cell before: cell 1 is entered from the left and left at the bottom.
  EXPECT_EQ(BeltAt(stage, 0), "Start Left Right 0");
  EXPECT_EQ(BeltAt(stage, 1), "Mid Left Bottom 0");
  EXPECT_EQ(BeltAt(stage, 10), "End Top Right 0");
  // Cells 2, 3, 12 and 11 lead back to 2, so none of them is a start or an end.
  EXPECT_THAT(BeltAt(stage, 2), StartsWith("Mid Bottom Right"));  // Of a closed loop.

  // The 1x2 stele at cell 4 reaches down to 4 + 9 = 13, which gets the layer though its own word
  // names only a cover. The layer's value is the number of the anchor cell.
  EXPECT_EQ(TokenAt(stage, 13), ".+stele1x2+cover");
  EXPECT_EQ(stage.panels[13].Find(PanelType::Stele)->value, 4);
  // Cell 6 repeats the word but already belongs to the stele at cell 5, so it points there and
  // begins no second one.
  EXPECT_EQ(stage.panels[6].Find(PanelType::Stele)->value, 5);
}

TEST(Sketch, SettingsReachTheirFields) {
  const Stage stage = SketchStage(R"(. .
                                     colors GO
                                     mission Bomb_Line 2
                                     mission Wafer
                                     focus 1,0 0,2
                                     Mystery_SettingType Mystery_Hard
                                     drops
                                     > ^<!)");
  // The letters G and O switch on places 2 and 5, and the colours left out are off.
  EXPECT_THAT(stage.appearColor, ElementsAre(false, false, true, false, false, true));
  EXPECT_EQ(ToJson(stage.missionInfo), R"([{"type":"OrderS","kind":"Bomb_Line","count":2},)"
                                       R"({"type":"Wafer","kind":"Wafer","count":0}])");
  EXPECT_TRUE(stage.isOrderSMission && stage.isWaferMission && !stage.isOrderNMission);
  // Focus is written as column, row: 0,2 becomes 2 * 9 + 0 = 18.
  EXPECT_THAT(stage.focus, ElementsAre(1, 18));
  EXPECT_EQ(stage.Mystery_SettingType, MysterySettingType::Mystery_Hard);
  EXPECT_TRUE(stage.isUseGravity);
  // Arrows show where pieces move, whereas the list names the side they come from: ">" becomes L
  // and "^<" becomes D and R. The "!" adds List, and a cell without an arrow gets U.
  EXPECT_THAT(ToJson(stage.DropDirs), StartsWith(R"([["L"],["D","R","List"],["U"])"));
}

TEST(Sketch, ErrorsNameTheLine) {
  for (const std::string line :
       {"R Q", "R+", "ice2x", "ring", "belt", ". . . . . . . . . .", "moves", "colors RX",
        "focus 9,0", "mission Toffee", "spawn Toffee", "spawn Bear min=1", "hintItemType Toffee",
        "limit_Move", "R+makeS"}) {
    EXPECT_THAT(DataErrorOf([&] { SketchStage(".\n" + line); }), StartsWith("sketch: line 2: "))
        << line;
  }
}

// A stele's cells that the picture leaves out get a floor, as in the editor.
TEST(Sketch, AStelesCellsLeftOutGetAFloor) {
  // The picture names only cell 0; the 2x2 stele spans 0, 1, 9 and 10. The floor has to be the
  // first layer, below the stele.
  const Stage stage = SketchStage("stele2x2");
  for (const int cell : {0, 1, 9, 10}) {
    const auto& layers = stage.panels[cell].listinfo;
    ASSERT_FALSE(layers.empty()) << cell;
    EXPECT_EQ(layers.front().paneltype, PanelType::Default_Full) << cell;
  }
}

}  // namespace
