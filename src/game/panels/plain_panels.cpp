/*
 * Adds small touches to the base layer: a picture chosen by cell, a mask fitted at Init, a handle
 * that turns and a food animation. The Init overrides run Panel::Init first, which sets m_Board
 * and then calls SetSprite.
 */
#include "game/panels/plain_panels.h"

#include "engine/render/sprite_renderer.h"
#include "engine/scene/scene_fields.h"
#include "game/board/board.h"
#include "game/board/ui_mask.h"
#include "game/ui/widgets/sprite_animations.h"

void DefaultPanel::SetSprite(int def) {
  // Here def counts from 0, and a negative one goes by parity: X 2 and Y 3 give 1, passed on as 2,
  // which shows List_Sprite[1].
  const int index = def < 0 ? (m_Board->X + m_Board->Y) & 1 : def;
  if (index < std::ssize(List_Sprite)) Panel::SetSprite(index + 1);
}

void MaskedPanel::Init(Board& board, const PanelData& data) {
  Panel::Init(board, data);
  if (m_Mask) m_Mask->CoverCell();
}

void MaskedPanel::Describe(Fields& field) {
  Panel::Describe(field);
  field("m_Mask", m_Mask);
}

void CreatorPanel::AddAction() {
  constexpr float kTurnTime = 0.5f;
  if (!sr_handle) return;
  // An unfinished turn is ended first, so that two never drive the handle together.
  tween::Kill(sr_handle->Object());
  tween::Rotate(sr_handle->Object(), rotation, kTurnTime, Turn::Full).SetEase(Ease::OutQuart);
}

void CreatorPanel::Describe(Fields& field) {
  MaskedPanel::Describe(field);
  field("sr_handle", sr_handle);
  field("rotation", rotation);
}

void FoodArvPanel::Init(Board& board, const PanelData& data) {
  Panel::Init(board, data);
  if (m_SpriteAnim) m_SpriteAnim->Stop();
}

void FoodArvPanel::PlaySpriteAni(float /*interval*/) {
  constexpr float kFoodLift = 0.2f;
  if (m_SpriteAnim) {
    m_SpriteAnim->ResetToBeginning();
    m_SpriteAnim->Play([this] { m_SpriteAnim->Stop(); });
    return;
  }
  // With no hold, out and back take 0.6 seconds. The food is then moved by the same 0.2 as the
  // picture, to keep their depths in step.
  Panel::PlaySpriteAni(0);
  if (Item* food = m_Board->m_item) {
    food->Object().SetLocalPosition(food->Object().LocalPosition() - Vec3(0, 0, kFoodLift));
  }
}

void FoodArvPanel::Describe(Fields& field) {
  Panel::Describe(field);
  field("m_SpriteAnim", m_SpriteAnim);
}
