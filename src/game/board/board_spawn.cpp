// Where a cell's new pieces come from: the head of a chain, a creator or a warp.

#include "engine/scene/scene_object.h"
#include "game/board/board.h"
#include "game/data/stage.h"
#include "game/items/item_manager.h"
#include "game/match/match_manager.h"
#include "game/match/mission_manager.h"

namespace {

// In the lists below it stands for whichever food is due.
constexpr ItemType kFood = ItemType::Misson_Food1;

// What each creator offers, in the order in which the kinds are asked.
struct Creator {
  PanelType type;
  std::initializer_list<ItemType> kinds;
};

const Creator kCreators[] = {
    {PanelType::Creator_Food, {kFood}},
    {PanelType::Creator_Sprial, {ItemType::Spiral}},
    {PanelType::Creator_TimeBomb, {ItemType::TimeBomb}},
    {PanelType::Creator_Food_Sprial, {kFood, ItemType::Spiral}},
    {PanelType::Creator_Food_TimeBomb, {kFood, ItemType::TimeBomb}},
    {PanelType::Creator_Sprial_TimeBomb, {ItemType::Spiral, ItemType::TimeBomb}},
    {PanelType::Creator_Key, {ItemType::Key}},
    {PanelType::Creator_Key_Food, {ItemType::Key, kFood}},
    {PanelType::Creator_Key_TimeBomb, {ItemType::Key, ItemType::TimeBomb}},
};

// Pieces in a warp pass just behind and just before those on the board.
constexpr float kWarpDepth = 0.02f;

}  // namespace

bool Board::TopSpawnItem() {
  if (!MatchManager::Instance->m_CSD->IsOnSpawnLine(ItemType::Normal, X, Y)) return false;

  if (IsTutorialSeed()) {
    GenItem(ItemType::Normal, TakeSeed(), {.falling = true});
  } else {
    using enum ItemType;
    SpawnFirstDue({kFood, Spiral, Donut, TimeBomb, Mystery, Chameleon, Key}, /*istop=*/true);
  }
  ItemDropAnim(/*create=*/true, /*side=*/false);
  return true;
}

// An ordinary piece when none of the kinds is due. Asking is counted, so the order matters.
void Board::SpawnFirstDue(std::initializer_list<ItemType> kinds, bool istop) {
  for (const ItemType kind : kinds) {
    if (kind == kFood) {
      if (MissionManager::Instance->CreatFoodItem(*this, istop)) return;
    } else if (ItemManager::Instance->IsCreate(kind, *this, istop)) {
      GenItem(kind, HasColor(kind) ? ColorType::Rnd : ColorType::None, {.falling = true});
      return;
    }
  }
  GenItem(ItemType::Normal, ColorType::Rnd, {.falling = true});
}

bool Board::CreatorSpawnItem(Board& top) {
  if (IsWarpOutBoard) {
    if (!top.IsNowItemDrop()) return false;
    m_warpOutPanel->PlayEffect();
    top.m_warpInPanel->PlayEffect();
    WarpOutItemCreate(top);
    WarpInItemDestroy(top);
    return true;
  }
  if (top.IsCreatorEmpty) return TopSpawnItem();

  for (const Creator& creator : kCreators) {
    Panel* panel = top.GetPanel(creator.type);
    if (!panel) continue;
    SpawnFirstDue(creator.kinds, /*istop=*/false);
    panel->AddAction();
    ItemDropAnim(/*create=*/true, /*side=*/false);
    return true;
  }
  return false;
}

bool Board::CreatorSpawnItem_Side(const Board* side) {
  return side && side->IsCreatorEmpty && TopSpawnItem();
}

// A copy slides out of the exit while the piece itself slides into the entrance.
void Board::WarpOutItemCreate(const Board& top) {
  const Item& original = *top.m_item;
  Item& copy = *GenItem(original.m_ItemType, original.m_Color);
  copy.Copy(original);
  copy.m_ItemDrop.Copy(original.m_ItemDrop);
  copy.m_WarpPassCount = original.m_WarpPassCount + 1;
  copy.Object().SetPosition(GetBoardPos() - GetWarpDropVector(kWarpDepth));

  IsDropAnim = true;
  copy.DropAnim({GetBoardPos() - Vec3(0, 0, kWarpDepth), DropDir(), this}, [this] {
    IsMatchingCheck = true;
    IsDropAnim = false;
    if (m_item) m_item->Object().SetPosition(GetBoardPos());
  });
}

// The piece leaves the entrance along the entrance's flow, but squashes as the copy does.
void Board::WarpInItemDestroy(Board& top) {
  Item* item = std::exchange(top.m_item, nullptr);
  item->Object().SetPosition(top.GetBoardPos() + Vec3(0, 0, kWarpDepth));
  item->DropAnim({top.GetBoardPos() + top.GetWarpDropVector(kWarpDepth), DropDir()},
                 [item] { item->Destroy(); });
}
