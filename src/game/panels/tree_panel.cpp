/*
 * A hit takes one point off the tree, and at zero a piece drawn by weight goes into its cell. The
 * stage's setting picks a row of the table, a random number below the row's total picks a column,
 * and that column indexes kDrops. The colour is drawn separately, only for entries marked Rnd.
 */
#include "game/panels/tree_panel.h"

#include "engine/engine.h"
#include "game/board/board.h"
#include "game/core/sound_manager.h"
#include "game/data/stage.h"
#include "game/data/weight_tables.h"
#include "game/effects/effect_manager.h"
#include "game/items/item_manager.h"
#include "game/match/match_manager.h"
#include "game/match/mission_manager.h"

namespace {

struct Drop {
  ItemType type;
  ColorType color;
};

// By the columns of the weight table.
constexpr Drop kDrops[] = {
    {ItemType::Normal, ColorType::Rnd},    {ItemType::Line_X, ColorType::Rnd},
    {ItemType::Line_Y, ColorType::Rnd},    {ItemType::Line_C, ColorType::Rnd},
    {ItemType::Bomb, ColorType::Rnd},      {ItemType::Rainbow, ColorType::None},
    {ItemType::Donut, ColorType::None},    {ItemType::Spiral, ColorType::None},
    {ItemType::JellyBear, ColorType::Rnd}, {ItemType::TimeBomb, ColorType::Rnd},
    {ItemType::Mystery, ColorType::Rnd},   {ItemType::Chameleon, ColorType::Rnd},
    {ItemType::JellyMon, ColorType::Rnd},  {ItemType::Ghost, ColorType::None},
    {ItemType::Key, ColorType::Rnd},
};
// Stops the build when the two lengths differ; the order of the entries still has to be kept in
// step by hand.
static_assert(std::size(kDrops) == static_cast<size_t>(S_TreeItemType::Last));

// A row of no weight gives a plain piece, and so does every row when the table was refused for a
// short row or was never there.
Drop Draw(const S_TreeData* table, S_TreeSettingType setting) {
  const int row = static_cast<int>(setting);
  if (!table || row < 0 || row >= S_TreeData::kRowCount || table->total[row] <= 0) return kDrops[0];
  // With weights 5, 0, 3 the total is 8: draws 0 to 4 take column 0 and draws 5 to 7 take column
  // 2, so a column of weight 0 is passed over.
  const int draw = GameRandom().Range(0, table->total[row]);
  int sum = 0;
  for (int column = 0; column < std::ssize(kDrops); ++column) {
    sum += table->List_Prob[row][column];
    if (draw < sum) return kDrops[column];
  }
  // Reached only if the row's weights add up to no more than the draw.
  return kDrops[0];
}

}  // namespace

void S_TreePanel::Brust(Board* /*arroundRoot*/, BrustComplete Complete) {
  constexpr float kShakePower = 0.05f;
  constexpr float kShakeTime = 0.1f;
  SetSprite(--Defence);
  // The hit that fells the tree skips the shake.
  if (Defence > 0) Shake(kShakePower, kShakeTime, 1);
  EffectManager::Instance->S_TreeEffect(m_Board->GetBoardPos(), Defence);
  SoundManager::Instance().PlayEffect("defense_destroy");
  // The new piece is in the cell before Complete reports the hit.
  if (Defence == 0) ItemCreate();
  Complete(true, *this);
}

void S_TreePanel::MissionApply() {
  MissionManager::Instance->MissionApply(Object(), MissionType::OrderN, MissionKind::S_Tree);
}

void S_TreePanel::ItemCreate() {
  const Drop drop = Draw(ItemManager::Instance->m_S_TreeData.get(),
                         MatchManager::Instance->m_CSD->S_Tree_SettingType);
  const ColorType color =
      drop.color == ColorType::Rnd ? MatchManager::Instance->GetRandomColor() : drop.color;
  m_Board->GenItem(drop.type, color);
  EffectManager::Instance->BonusItemChangeEffect(m_Board->GetBoardPos());
}
