// What a mystery box turns into.

#include "engine/engine.h"
#include "game/board/board.h"
#include "game/data/stage.h"
#include "game/items/item_manager.h"
#include "game/match/match_manager.h"

namespace {

// A piece, a layer, or a piece in a cage.
struct Outcome {
  // None leaves the cell without a piece, so that the layer stands there alone.
  ItemType piece;
  PanelType layer{};
  // Zero means that no layer is made, and `layer` is then not read.
  int hitPoints = 0;
};

// By MysteryItemType. Line_X stands for a line either way.
constexpr Outcome kOutcomes[] = {
    {ItemType::Normal},
    {ItemType::Line_X},
    {ItemType::Bomb},
    {ItemType::Line_C},
    {ItemType::Rainbow},
    {ItemType::Normal, PanelType::Ice_Cage, 1},
    {ItemType::Line_X, PanelType::Ice_Cage, 1},
    {ItemType::Bomb, PanelType::Ice_Cage, 1},
    {ItemType::Line_C, PanelType::Ice_Cage, 1},
    {ItemType::Rainbow, PanelType::Ice_Cage, 1},
    {ItemType::None, PanelType::Bread_Block, 1},
    {ItemType::None, PanelType::Bread_Block, 2},
    {ItemType::None, PanelType::Bread_Block, 3},
    {ItemType::None, PanelType::Bread_Block, 4},
    {ItemType::None, PanelType::Bread_Block, 5},
    {ItemType::None, PanelType::IceCream_Block, 1},
    {ItemType::JellyBear},
    {ItemType::Spiral},
    {ItemType::TimeBomb},
    {ItemType::Normal, PanelType::Lolly_Cage, 1},
    {ItemType::Chameleon},
    {ItemType::Butterfly},
};
// Rows are found by enum value, but this checks only their number. A new kind needs its row at the
// matching position.
static_assert(std::size(kOutcomes) == static_cast<size_t>(MysteryItemType::Last));

// An ordinary piece when the row has no weight to draw from.
const Outcome& DrawOutcome(bool onlyItems) {
  const MysteryData* table = ItemManager::Instance->m_MysteryData.get();
  if (!table) return kOutcomes[0];

  const int row = static_cast<int>(MatchManager::Instance->m_CSD->Mystery_SettingType);
  int draw = GameRandom().Range(0, onlyItems ? table->totalonlyItem[row] : table->total[row]);
  for (size_t i = 0; i < std::size(kOutcomes); ++i) {
    // A skipped kind takes nothing off the draw, because the draw was made from the total for
    // items only.
    if (onlyItems && !IsOnlyItem(static_cast<MysteryItemType>(i))) continue;
    draw -= table->List_Prob[row][i];
    // With weights 5, 3 and 2, a draw of 6 falls to 1 and then to -2, which picks the second row.
    // A weight of 0 can't turn the draw negative, so that kind is never picked.
    if (draw < 0) return kOutcomes[i];
  }
  return kOutcomes[0];
}

}  // namespace

void Board::MysteryChange(ColorType color) {
  const Outcome& outcome = DrawOutcome(/*onlyItems=*/IsConveyerBeltBoard);

  ItemType piece = outcome.piece;
  if (piece == ItemType::Line_X && GameRandom().Range(0, 2) == 1) piece = ItemType::Line_Y;
  if (piece == ItemType::None) {
    ItemDestroy();
  } else {
    GenItem(piece, HasColor(piece) ? color : ColorType::None);
  }
  // This follows both branches: a cage is added to the piece just made, while a Bread_Block row
  // with 3 hit points gives a panel of defence 3 and no piece.
  if (outcome.hitPoints > 0) GenPanel({.paneltype = outcome.layer, .defence = outcome.hitPoints});
}
