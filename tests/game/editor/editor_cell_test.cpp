/*
 * Paints single cells of an empty stage and checks the record that the editor keeps in CSD, along
 * with the arrows, counts and toggles it shows. Each test selects a palette entry, sends a press
 * and release to a cell and compares the layers, piece, colour or drop directions stored for it.
 * The left button places and the right one removes, and the isControl flag changes what some
 * actions do. Cells are numbered row by row, nine to a row, from 0 to 80.
 */
#include "editor_fixture.h"
#include "engine/render/sprite.h"

namespace {

class EditorCellTest : public EditorTest {
 protected:
  void SetUp() override {
    grid = &OpenEditor(90);
    grid->NewStage();
  }

  // This member hides the free function of the same name, so the call inside needs the leading
  // colons or it would look up this one.
  void Paint(const Comp& entry, int cell, MouseButton button = MouseButton::Left) {
    ::Paint(*grid, entry, cell, button);
  }

  // Gives the layers in stored order, so the ElementsAre checks cover their order as well as their
  // presence.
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
  Paint(PanelEntry(Default_Full, -1), 0, MouseButton::Right);
  EXPECT_THAT(Layers(0), ElementsAre(Default_Empty));
  EXPECT_EQ(grid->CSD.items[0], ItemType::None);
  // U is what a cell holds when no drop direction is set; clearing the arrows of cell 5 further
  // down leaves the same value.
  EXPECT_THAT(grid->CSD.DropDirs[0], ElementsAre(DROP_DIR::U));

  Paint(PanelEntry(Ice_Cage, 2), 0);  // On a hole the cage first gets a floor, and no piece.
  EXPECT_THAT(Layers(0), ElementsAre(Default_Full, Ice_Cage));
  EXPECT_EQ(grid->CSD.items[0], ItemType::None);
  EXPECT_EQ(grid->m_ListEBoard[0].m_Ground, Ground::PanelD_Spr1);

  Paint(PanelEntry(Wafer_floor, 1), 1);
  Paint(PanelEntry(Bread_Block, 3), 1);  // Takes the piece; the wafer may stay.
  EXPECT_THAT(Layers(1), ElementsAre(Default_Full, Wafer_floor, Bread_Block));
  EXPECT_EQ(grid->CSD.items[1], ItemType::None);

  Paint(PanelEntry(Creator_Food, 1), 2);
  Paint(PanelEntry(Jam, 1), 2);  // A creator shares the cell with no mission floor.
  EXPECT_THAT(Layers(2), ElementsAre(Default_Full, Creator_Food));

  Paint(PanelEntry(Bread_Block, 3), 1, MouseButton::Right);  // The piece comes back.
  EXPECT_THAT(Layers(1), ElementsAre(Default_Full, Wafer_floor));
  EXPECT_EQ(grid->CSD.items[1], ItemType::Normal);
  EXPECT_EQ(grid->CSD.colors[1], ColorType::Rnd);
}

TEST_F(EditorCellTest, CakesAndStelesCoverWhatFitsOnTheBoard) {
  // Cell 8 ends the top row, so the right half of the cake has no room and only Cake_A and, one
  // row below at 17, Cake_C are placed. At 80, the last cell, nothing may spill over onto 79.
  Paint(PanelEntry(Cake_A, 3), 8);
  EXPECT_THAT(Layers(8), ElementsAre(Default_Full, Cake_A));
  EXPECT_THAT(Layers(17), ElementsAre(Default_Full, Cake_C));
  Paint(PanelEntry(Cake_A, 3), 80);
  EXPECT_THAT(Layers(79), ElementsAre(Default_Full));

  // Unlike a cake, a stele is placed whole or not at all. Three cells wide from column 7, it would
  // need a column 9, and the last one is 8.
  Paint(PanelEntry(Stele, static_cast<int>(SteleType::Stele_3X2)), 7);  // Off the board.
  EXPECT_THAT(Layers(7), ElementsAre(Default_Full));
  Paint(PanelEntry(Stele, static_cast<int>(SteleType::Stele_2X2)), 30);
  // It would cover 29 and 30, and 30 already belongs to the other stele.
  Paint(PanelEntry(Stele, static_cast<int>(SteleType::Stele_2X1)), 29);  // Would overlap.
  EXPECT_THAT(Layers(29), ElementsAre(Default_Full));
  for (const int cell : {30, 31, 39, 40}) {
    ASSERT_TRUE(grid->CSD.panels[cell].Find(Stele)) << cell;
    // Each part stores the index of the stele's top left cell.
    EXPECT_EQ(grid->CSD.panels[cell].Find(Stele)->value, 30);
  }
  Paint(PanelEntry(Stele, 3), 40, MouseButton::Right);  // Only this cell's part goes.
  EXPECT_FALSE(grid->CSD.panels[40].Find(Stele));
  EXPECT_TRUE(grid->CSD.panels[39].Find(Stele));
}

TEST_F(EditorCellTest, PiecesArrowsFocusAndWarpsAreWrittenAsTheyShow) {
  Paint(PieceEntry(ItemType::Line_X, ColorType::BLUE), 4);
  EXPECT_EQ(grid->CSD.items[4], ItemType::Line_X);
  Paint(PieceEntry(ItemType::Line_X, ColorType::BLUE), 4, MouseButton::Right);
  // A plain right click takes the blue away and leaves a random colour; with isControl set, the
  // next one empties the cell of its piece.
  EXPECT_EQ(grid->CSD.colors[4], ColorType::Rnd);
  grid->isControl = true;
  Paint(PieceEntry(ItemType::Normal, ColorType::Rnd), 4, MouseButton::Right);
  grid->isControl = false;
  EXPECT_EQ(grid->CSD.items[4], ItemType::None);
  EXPECT_EQ(grid->CSD.colors[4], ColorType::None);

  Paint(DropEntry(DROP_DIR::L), 5, MouseButton::Right);  // Any direction clears them all.
  EXPECT_THAT(grid->CSD.DropDirs[5], ElementsAre(DROP_DIR::U));
  EXPECT_FALSE(grid->m_ListEBoard[5].Drop_EBoard.IsShown(DropArrow::Drop_D));
  Paint(DropEntry(DROP_DIR::R), 5);
  Paint(DropEntry(DROP_DIR::D), 5);
  // R was painted before D, yet D comes first, so the stored order does not depend on the order of
  // painting. The U of the cleared cell is gone as well.
  EXPECT_THAT(grid->CSD.DropDirs[5], ElementsAre(DROP_DIR::D, DROP_DIR::R));

  Paint(FocusEntry(), 6);
  Paint(FocusEntry(), 6);
  // Painting the focus twice must not list the cell twice.
  EXPECT_THAT(grid->CSD.focus, ElementsAre(6));
  Paint(FocusEntry(), 6, MouseButton::Right);
  EXPECT_TRUE(grid->CSD.focus.empty());

  Paint(PanelEntry(Warp_In, 1), 7);
  grid->isControl = true;
  grid->GetEBoard(7)->ReadWheel(-1);
  EXPECT_EQ(grid->CSD.panels[7].Find(Warp_In)->value, 0);
  grid->GetEBoard(7)->ReadWheel(1);
  EXPECT_EQ(grid->CSD.panels[7].Find(Warp_In)->value, 1);
  grid->isControl = false;
  // Without isControl the wheel leaves the warp's number alone.
  grid->GetEBoard(7)->ReadWheel(1);
  EXPECT_EQ(grid->CSD.panels[7].Find(Warp_In)->value, 1);
}

TEST_F(EditorCellTest, ADragPaintsEveryCellItCrossesAndTheCountsFollow) {
  grid->SelectComp(&PanelEntry(Lolly_Cage, 1));
  grid->GetEBoard(0)->EventPointerDown(MouseButton::Left, {});
  for (const int cell : {1, 2, 3}) grid->GetEBoard(cell)->EventPointerEnter();
  grid->GetEBoard(0)->EventPointerUp({});
  grid->GetEBoard(4)->EventPointerEnter();  // The button is up: nothing more.
  Paint(PieceEntry(ItemType::Bomb, ColorType::RED), 5);
  EXPECT_THAT(grid->Dic_TextInfo_Item, ElementsAre(testing::Pair(ItemType::Bomb, 1)));
  // The cages are on cells 0 to 3. Plain pieces and floors are on the board too but do not enter
  // the counts.
  EXPECT_THAT(grid->Dic_TextInfo_Panel, ElementsAre(testing::Pair(Lolly_Cage, 4)));
  EXPECT_EQ(grid->TextInfo,
            "Bomb\n<color=#ffe66b>1</color>\nLolly_Cage\n<color=#ffe66b>4</color>\n");
}

TEST_F(EditorCellTest, TheAxisSwitchStoresOneKindOfLineAndShowsTheOther) {
  grid->clickAllCheckToggle(static_cast<int>(TOGGLE_TYPE::KEY), true);
  // Switching first stores the shown toggles for the axis being left, then shows those of the
  // other. Here the columns are stored, all true.
  grid->SetAxis(false);
  EXPECT_THAT(grid->CSD.KeySpawnLine, testing::Each(true));
  grid->m_Toggles[0][3] = false;
  // Toggle 3 was cleared while the rows were shown, so the false lands in defaultSpawnLineY and
  // column 3 is still on.
  grid->SetAxis(true);
  EXPECT_FALSE(grid->CSD.defaultSpawnLineY[3]);
  EXPECT_TRUE(grid->m_Toggles[0][3]);  // The columns, as they were stored.
}

TEST_F(EditorCellTest, EveryPaletteEntryHasAPictureOrAWord) {
  for (const PaletteButton& button : PaletteButtons()) {
    for (const auto& entry : button.entries) {
      const Look look = LookOfEntry(*entry);
      // A sprite name alone is not enough: the sprite must also be found in the resources, unless
      // the entry has a word to show.
      EXPECT_TRUE((!look.sprite.empty() && resources.Find<Sprite>(look.sprite)) ||
                  !look.word.empty())
          << button.name;
    }
  }
}

}  // namespace
