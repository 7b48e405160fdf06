/*
 * Sets up a piece that the pool has lent, gives it its colour and picture, locks its cell and
 * hands it back. Init has to run at each lending: it clears what the last life left behind and
 * raises the lending number, which LentItem compares to tell a reused piece from the one that was
 * picked. Destroy stops the picture's tweens before the pool gets the object.
 */
#include "game/items/item.h"

#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/scene_fields.h"
#include "game/board/board.h"
#include "game/board/board_directions.h"
#include "game/core/object_pool.h"
#include "game/items/item_manager.h"
#include "game/match/match_manager.h"

namespace {

constexpr float kDefaultDestoryTime = 0.25f;

}  // namespace

void Item::Describe(Fields& field) {
  field("List_KindSprite", List_KindSprite);
  field("CreateScore", CreateScore);
  field("DestoryScore", DestoryScore);
  field("Match", Match);
  field("Switch", Switch);
  field("Drop", Drop);
  field("m_Brust", m_Brust);
  field("ArountBrust", ArountBrust);
  field("HaveNextItem", HaveNextItem);
  field("m_Actor", m_Actor);
}

void Item::OnCreate() {
  m_SpriteRender = Object().GetComponentInChildren<SpriteRenderer>();
  // Thrown here because the methods below use m_SpriteRender without testing it for null.
  if (!m_SpriteRender) throw DataError(Object().Name() + ": a piece needs a SpriteRenderer");
}

void Item::Init(Board& board, ItemType type, ColorType color) {
  // Makes older LentItems read null: one that stored 3 no longer matches once this becomes 4.
  ++m_Lending;
  m_Board = &board;
  m_ItemType = type;
  m_Conbinetype = ItemType::None;
  ForgetWay();
  m_MissionApplied = false;
  m_BrustArround = true;
  SetDestroyTime(kDefaultDestoryTime, /*bBust=*/true);
  m_ItemDrop.Init();

  SetVisible(true);
  Object().SetLocalScale(1);
  if (m_Actor) m_Actor->SetLocalPosition({});
  m_SpriteRender->Object().SetLocalPosition({});
  m_SpriteRender->Object().SetLocalScale(1);
  m_SpriteRender->color = kWhite;
  // Both ways end in the virtual SetColor, so a kind that overrides it also chooses its look here.
  color == ColorType::Rnd ? SetColorRandom() : SetColor(color);
}

Routine Item::Co_GoOnAtOnce(Action Complete) {
  Complete();
  co_await NextFrame();
}

void Item::Destroy() {
  ClearDropAnim();
  // The object and its renderer are separate tween targets, so each is killed; a tween left
  // running could still change the piece in its next life.
  tween::Kill(m_SpriteRender->Object());
  tween::Kill(*m_SpriteRender);
  ObjectPool::Instance->Restore(Object());
  if (touch_A == this) touch_A = nullptr;
}

void Item::ReStore(float time) {
  SetVisible(false);
  if (time <= 0) return Destroy();
  CallAfter(time, [this] { Destroy(); });
}

void Item::CombineBrust(ItemType combinetype, Action Complete) {
  m_Conbinetype = combinetype;
  Complete();
}

void Item::MissionApply() {
  // The flag is set before the report, so even a call made from within ReportToMissions does
  // nothing.
  if (!std::exchange(m_MissionApplied, true)) ReportToMissions();
}

bool Item::IsSpecialItem() const {
  // Relies on the order of ItemType: a kind added between Butterfly and Rainbow becomes special
  // too.
  return (m_ItemType >= ItemType::Butterfly && m_ItemType <= ItemType::Rainbow) ||
         m_ItemType == ItemType::BonusCross || m_ItemType == ItemType::BonusBomb;
}

void Item::SetDestroyTime(float DestoryTime, bool bBust) {
  m_ItemDestoryTime = DestoryTime;
  m_BrustScore = m_BrustSound = m_BrustEffect = bBust;
}

void Item::SetColor(ColorType color) {
  m_Color = color;
  if (color != ColorType::None) SetSprite(ColorIndex(color));
}

void Item::SetColorRandom() {
  SetColor(MatchManager::Instance->GetRandomColor());
}

ColorType Item::GetRandomOtherColor() const {
  // Ends the search when the stage has a single colour, and then returns the last draw.
  constexpr int kMaxDraws = 200;
  ColorType color = m_Color;
  for (int draws = 0; color == m_Color && draws < kMaxDraws; ++draws) {
    color = MatchManager::Instance->GetRandomColor();
  }
  return color;
}

void Item::SetSprite(int index) {
  if (index < std::ssize(List_KindSprite)) m_SpriteRender->sprite = List_KindSprite[index];
}

void Item::ResetSprite() {
  m_SpriteRender->Object().SetLocalScale(1);
  m_SpriteRender->Object().SetLocalRotation(0);
}

void Item::SetVisible(bool visible) {
  m_SpriteRender->Object().SetActive(visible);
}

Item* Item::CreateShadow() {
  constexpr float kShadowGap = 0.01f;
  if (!ItemManager::Instance->Shadow) return nullptr;

  Item& shadow = m_Board->CreateItem(m_ItemType, m_Color);
  shadow.m_SpriteRender->color = WithAlpha(kBlack, kShadowAlpha);
  shadow.Object().SetPosition(Object().Position() + Vec3(0, 0, kShadowGap));
  return &shadow;
}

void Item::DestoryShadow() {
  // The qualified call skips a derived kind's Destroy, so a shadow goes back without that kind's
  // extra work.
  Item::Destroy();
}

void Item::ResetPosition() {
  Object().SetPosition({Vec2(m_Board->GetBoardPos()), 0});
}

void Item::ResetTransform() {
  ResetPosition();
  Object().SetLocalScale(1);
  Object().SetRotation(0);
}

void Item::SetLocked(bool isLocked, bool bDropAnim) {
  m_Board->IsItemBrusting = m_Board->IsPanelBrusting = isLocked;
  // Lock and Unlock need the same bDropAnim, or IsDropAnim stays set after the unlock.
  if (bDropAnim) m_Board->IsDropAnim = isLocked;
}

// Compares what the adjoining cells hold, not positions; a side with no cell is passed over.
bool Item::CheackNeighbor(const Item& _item) const {
  return std::ranges::any_of(kFourSides, [&](SQR_DIR side) {
    const Board* cell = m_Board->Neighbor(side);
    return cell && cell->m_item == &_item;
  });
}

Item* LentItem::Get() const {
  Item* piece = m_piece.Get();
  // The active test covers a piece that is back in the pool but not lent again, whose number is
  // still the old one.
  const bool isSame = piece && piece->Object().IsActiveSelf() && piece->Lending() == m_lending;
  return isSame ? piece : nullptr;
}
