#include "editor_fixture.h"
#include "engine/render/sprite.h"

namespace {

class EditorCellTest : public EditorTest {
 protected:
  void SetUp() override {
    grid = &OpenEditor(90);
    grid->NewStage();
  }

  void Paint(const Comp& entry, int cell, MouseButton button = MouseButton::Left) {
    grid->SelectComp = entry;
    grid->Press(cell, button, {});
    grid->Release({});
  }

  std::vector<PanelType> Layers(int cell) const {
    std::vector<PanelType> types;
    for (const PanelData& layer : grid->CSD.panels[cell].listinfo) types.push_back(layer.paneltype);
    return types;
  }

  EditorGrid* grid = nullptr;
};

using enum PanelType;
using testing::ElementsAre;

TEST_F(EditorCellTest, LayersTakeTheirSlotsAndClearWhatCannotShareTheCell) {
  Paint(Comp::Panel(Default_Full, -1), 0, MouseButton::Right);
  EXPECT_THAT(Layers(0), ElementsAre(Default_Empty));
  EXPECT_EQ(grid->CSD.items[0], ItemType::None);
  EXPECT_THAT(grid->CSD.DropDirs[0], ElementsAre(DROP_DIR::U));

  Paint(Comp::Panel(Ice_Cage, 2), 0);  // On a hole the cage first gets a floor, and no piece.
  EXPECT_THAT(Layers(0), ElementsAre(Default_Full, Ice_Cage));
  EXPECT_EQ(grid->CSD.items[0], ItemType::None);
  EXPECT_EQ(grid->m_ListEBoard[0].m_Ground, Ground::Spr1);

  Paint(Comp::Panel(Wafer_floor, 1), 1);
  Paint(Comp::Panel(Bread_Block, 3), 1);  // Takes the piece; the wafer may stay.
  EXPECT_THAT(Layers(1), ElementsAre(Default_Full, Wafer_floor, Bread_Block));
  EXPECT_EQ(grid->CSD.items[1], ItemType::None);

  Paint(Comp::Panel(Creator_Food, 1), 2);
  Paint(Comp::Panel(Jam, 1), 2);  // A creator shares the cell with no mission floor.
  EXPECT_THAT(Layers(2), ElementsAre(Default_Full, Creator_Food));

  Paint(Comp::Panel(Bread_Block, 3), 1, MouseButton::Right);  // The piece comes back.
  EXPECT_THAT(Layers(1), ElementsAre(Default_Full, Wafer_floor));
  EXPECT_EQ(grid->CSD.items[1], ItemType::Normal);
  EXPECT_EQ(grid->CSD.colors[1], ColorType::Rnd);
}

TEST_F(EditorCellTest, CakesAndStelesCoverWhatFitsOnTheBoard) {
  Paint(Comp::Panel(Cake_A, 3), 8);
  EXPECT_THAT(Layers(8), ElementsAre(Default_Full, Cake_A));
  EXPECT_THAT(Layers(17), ElementsAre(Default_Full, Cake_C));
  Paint(Comp::Panel(Cake_A, 3), 80);
  EXPECT_THAT(Layers(79), ElementsAre(Default_Full));

  Paint(Comp::Panel(Stele, static_cast<int>(SteleType::Stele_3X2)), 7);  // Off the board.
  EXPECT_THAT(Layers(7), ElementsAre(Default_Full));
  Paint(Comp::Panel(Stele, static_cast<int>(SteleType::Stele_2X2)), 30);
  Paint(Comp::Panel(Stele, static_cast<int>(SteleType::Stele_2X1)), 29);  // Would overlap.
  EXPECT_THAT(Layers(29), ElementsAre(Default_Full));
  for (const int cell : {30, 31, 39, 40}) {
    ASSERT_TRUE(grid->CSD.panels[cell].Find(Stele)) << cell;
    EXPECT_EQ(grid->CSD.panels[cell].Find(Stele)->value, 30);
  }
  Paint(Comp::Panel(Stele, 3), 40, MouseButton::Right);  // Only this cell's part goes.
  EXPECT_FALSE(grid->CSD.panels[40].Find(Stele));
  EXPECT_TRUE(grid->CSD.panels[39].Find(Stele));
}

TEST_F(EditorCellTest, PiecesArrowsFocusAndWarpsAreWrittenAsTheyShow) {
  Paint(Comp::Item(ItemType::Line_X, ColorType::BLUE), 4);
  EXPECT_EQ(grid->CSD.items[4], ItemType::Line_X);
  Paint(Comp::Item(ItemType::Line_X, ColorType::BLUE), 4, MouseButton::Right);
  EXPECT_EQ(grid->CSD.colors[4], ColorType::Rnd);
  grid->isControl = true;
  Paint(Comp::Item(ItemType::Normal, ColorType::Rnd), 4, MouseButton::Right);
  grid->isControl = false;
  EXPECT_EQ(grid->CSD.items[4], ItemType::None);
  EXPECT_EQ(grid->CSD.colors[4], ColorType::None);

  Paint(Comp::Drop(DROP_DIR::L), 5, MouseButton::Right);  // Any direction clears them all.
  EXPECT_THAT(grid->CSD.DropDirs[5], ElementsAre(DROP_DIR::U));
  EXPECT_FALSE(grid->m_ListEBoard[5].m_Arrows[static_cast<int>(DropArrow::Drop_D)]);
  Paint(Comp::Drop(DROP_DIR::R), 5);
  Paint(Comp::Drop(DROP_DIR::D), 5);
  EXPECT_THAT(grid->CSD.DropDirs[5], ElementsAre(DROP_DIR::D, DROP_DIR::R));

  Paint(Comp::Etc(EtcType::Focus), 6);
  Paint(Comp::Etc(EtcType::Focus), 6);
  EXPECT_THAT(grid->CSD.focus, ElementsAre(6));
  Paint(Comp::Etc(EtcType::Focus), 6, MouseButton::Right);
  EXPECT_TRUE(grid->CSD.focus.empty());

  Paint(Comp::Panel(Warp_In, 1), 7);
  grid->isControl = true;
  grid->Scroll(7, -1);
  EXPECT_EQ(grid->CSD.panels[7].Find(Warp_In)->value, 0);
  grid->Scroll(7, 1);
  EXPECT_EQ(grid->CSD.panels[7].Find(Warp_In)->value, 1);
  grid->isControl = false;
  grid->Scroll(7, 1);
  EXPECT_EQ(grid->CSD.panels[7].Find(Warp_In)->value, 1);
}

TEST_F(EditorCellTest, ADragPaintsEveryCellItCrossesAndTheCountsFollow) {
  grid->SelectComp = Comp::Panel(Lolly_Cage, 1);
  grid->Press(0, MouseButton::Left, {});
  for (const int cell : {1, 2, 3}) grid->Enter(cell);
  grid->Release({});
  grid->Enter(4);  // The button is up: nothing more.
  Paint(Comp::Item(ItemType::Bomb, ColorType::RED), 5);
  using Count = std::pair<std::string, int>;
  EXPECT_THAT(grid->m_TextInfo, ElementsAre(Count{"Bomb", 1}, Count{"Lolly_Cage", 4}));
}

TEST_F(EditorCellTest, TheAxisSwitchStoresOneKindOfLineAndShowsTheOther) {
  grid->SetRow(TOGGLE_TYPE::KEY, true);
  grid->SetAxis(false);
  EXPECT_THAT(grid->CSD.KeySpawnLine, testing::Each(true));
  grid->m_Toggles[0][3] = false;
  grid->SetAxis(true);
  EXPECT_FALSE(grid->CSD.defaultSpawnLineY[3]);
  EXPECT_TRUE(grid->m_Toggles[0][3]);  // The columns, as they were stored.
}

TEST_F(EditorCellTest, EveryPaletteEntryHasAPictureOrAWord) {
  for (const PaletteButton& button : CompManager::Buttons()) {
    for (const Comp& entry : button.entries) {
      const Look look = LookOfEntry(entry);
      EXPECT_TRUE((!look.sprite.empty() && resources.Find<Sprite>(look.sprite)) ||
                  !look.word.empty())
          << button.name;
    }
  }
}

}  // namespace
