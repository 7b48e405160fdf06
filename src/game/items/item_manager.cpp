/*
 * Lends out pieces by looking up the template of their kind, and limits how often the ruled kinds
 * appear. Each ruled kind has a row in kRuledKinds and a counter: IsCreate checks both and counts
 * a yes, IntervalApply moves the counters on after a move, and Init prepares them for a stage.
 */
#include "game/items/item_manager.h"

#include <fmt/core.h>

#include "engine/engine.h"
#include "engine/scene/scene_fields.h"
#include "game/board/board.h"
#include "game/core/object_pool.h"
#include "game/data/data_manager.h"
#include "game/items/blocker_items.h"
#include "game/items/time_bomb_item.h"
#include "game/match/match_manager.h"

namespace {

struct RuledKind {
  ItemType type;
  // Refers to the class's own running count, so the table reads the present number without being
  // updated.
  const int& aliveCount;
  bool alwaysNeedsLine;  // Otherwise a creator may make it off its spawn lines.
  bool comesInBonusTime;
  bool startsAfresh;  // Otherwise its counter runs on from the stage before.
};

const RuledKind kRuledKinds[] = {
    {ItemType::Spiral, SpiralItem::m_Count, false, true, true},
    {ItemType::Donut, DonutItem::m_Count, true, true, true},
    {ItemType::TimeBomb, TimeBombItem::m_Count, false, false, true},
    {ItemType::Mystery, MysteryItem::m_Count, true, false, false},
    {ItemType::Chameleon, ChameleonItem::m_Count, true, false, false},
    {ItemType::Key, KeyItem::m_Count, false, false, false},
};

}  // namespace

void ItemObj::Describe(Fields& field) {
  field("m_ItemType", m_ItemType);
  field("m_ItemObj", m_ItemObj);
}

void ItemManager::Describe(Fields& field) {
  field("List_Item", List_Item);
  field("m_itemColor", m_itemColor);
  field("CreateStartSpeed", CreateStartSpeed);
  field("ExistStartSpeed", ExistStartSpeed);
  field("CreateAccel", CreateAccel);
  field("ExistAccel", ExistAccel);
  field("AccelSpeed", AccelSpeed);
  field("MaxSpeed", MaxSpeed);
  field("Hardness", Hardness);
  field("DropMoving", DropMoving);
  field("m_DropMovingCurve", m_DropMovingCurve);
  field("Shadow", Shadow);
}

void ItemManager::Init() {
  for (const RuledKind& kind : kRuledKinds) {
    // The lookup also adds a missing counter, and IntervalApply needs that: it only visits
    // counters that exist.
    SpawnCounter& counter = m_spawnCounters[kind.type];
    if (kind.startsAfresh) counter.interval = counter.spawnCnt = 0;
  }
  Resources& resources = TheEngine().GetResources();
  // A loaded table is kept for later stages; one that is still null is tried again at the next
  // start.
  if (!m_MysteryData) m_MysteryData = DataManager::LoadMysteryData(resources);
  if (!m_S_TreeData) m_S_TreeData = DataManager::LoadSTreeData(resources);
}

Item& ItemManager::CreateItem(ItemType type) {
  SceneObject& field = *MatchManager::Instance->m_gameField;
  return *ObjectPool::Instance->GetObject<Item>(TemplateOf(type), field);
}

void ItemManager::Init_ObjectPool_Item() {
  ObjectPool::Instance->Restore_Obj(TemplateOf(ItemType::Normal));
}

const Template& ItemManager::TemplateOf(ItemType type) const {
  const auto entry = std::ranges::find(List_Item, type, &ItemObj::m_ItemType);
  if (entry == List_Item.end()) throw DataError(fmt::format("no template for {}", EnumName(type)));
  return *entry->m_ItemObj;
}

Color ItemManager::GetColor(ColorType color) const {
  if (color == ColorType::None) return EffectRandom().Pick(m_itemColor);
  // Keeps ColorIndex from being used on a value that is no real colour; such a value gives white.
  return IsRealColor(color) ? m_itemColor[ColorIndex(color)] : kWhite;
}

bool ItemManager::IsCreate(ItemType type, const Board& bd, bool istop) {
  // The result is used directly, so the type must have a row in kRuledKinds.
  const RuledKind& kind = *std::ranges::find(kRuledKinds, type, &RuledKind::type);
  const MatchManager& match = *MatchManager::Instance;
  const Stage& stage = *match.m_CSD;
  // Off the spawn lines, a creator may still make a Spiral but not a Donut; at the head of a chain
  // both are refused.
  if ((istop || kind.alwaysNeedsLine) && !stage.IsOnSpawnLine(type, bd.X, bd.Y)) return false;
  if (type == ItemType::Key && Board::ListBottlePanel.empty()) return false;
  if (match.m_MatchState == MatchState::BonusTime && !kind.comesInBonusTime) return false;

  const SpawnRule rule = stage.SpawnRuleOf(type);
  const SpawnCounter& counter = m_spawnCounters[type];
  // The maximum and the interval hold in every case, while the quota yields to the minimum. With
  // minExist 2, maxExist 5 and spawnCnt 1, and the interval met, 5 alive is refused, 1 alive is
  // allowed even after a piece was counted, and 3 alive is allowed only while spawnCnt is 0.
  if (kind.aliveCount >= rule.maxExist || counter.interval < rule.interval) return false;
  if (kind.aliveCount >= rule.minExist && counter.spawnCnt >= rule.spawnCnt) return false;

  ItemCreateApply(type);
  return true;
}

void ItemManager::ItemCreateApply(ItemType type) {
  SpawnCounter& counter = m_spawnCounters[type];
  counter.wasCreated = true;
  ++counter.spawnCnt;
}

void ItemManager::IntervalApply() {
  for (auto& [type, counter] : m_spawnCounters) {
    // A move that made a piece starts the count again, and the increment then makes it 1: an
    // interval of 4 becomes 1, or 5 if nothing was made. Until this runs the old interval stands,
    // so one move can bring several pieces.
    if (counter.wasCreated) counter = {};
    ++counter.interval;
  }
}
