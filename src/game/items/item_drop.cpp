// Falling and landing.

#include "game/items/item_drop.h"

#include <numbers>

#include "engine/scene/scene_object.h"
#include "game/board/board.h"
#include "game/board/board_directions.h"
#include "game/core/sound_manager.h"
#include "game/items/item_manager.h"

namespace {

constexpr float kSquashTime = 0.1f;

// How far a piece stretches along its fall, by ItemHardness.
float Stretch() {
  constexpr float kStretches[] = {0, 0.05f, 0.1f};
  return kStretches[static_cast<int>(ItemManager::Instance->Hardness)];
}

// A negative stretch flattens the piece.
Tween Squash(SceneObject& piece, DROP_DIR dir, float stretch) {
  const float taller = IsVertical(dir) ? stretch : -stretch;
  return tween::Scale(piece, Vec3(1 - taller, 1 + taller, 1), kSquashTime).SetEase(Ease::OutCubic);
}

}  // namespace

void ItemDrop::Init() {
  *this = {};
  C_Speed = ItemManager::Instance->CreateStartSpeed;
  E_Speed = ItemManager::Instance->ExistStartSpeed;
}

Routine ItemDrop::Co_ItemDrop(Item& item, Fall fall, Action onComplete) {
  SceneObject& piece = item.Object();
  if (fall.Create) CreateDrop = true;
  if (Stretch() > 0) Squash(piece, fall.drop_Dir, Stretch());

  // The way is measured from the end, which moves when the window is resized in mid-fall.
  const SceneObject& field = *piece.Parent();
  const Vec3 end = fall.des - field.Position();
  Vec3 offset = piece.Position() - fall.des;
  const Vec3 direction = offset == Vec3(0) ? Vec3(0) : -glm::normalize(offset);
  for (;;) {
    offset += direction * Clock::kTickSeconds * Accelerate(fall.side);
    if (Arrive(offset, direction)) break;
    piece.SetLocalPosition(end + offset);
    co_await NextFrame();
  }

  piece.SetLocalPosition(end);
  Land(item, fall);
  if (onComplete) onComplete();
}

float ItemDrop::Accelerate(bool side) {
  const ItemManager& tuning = *ItemManager::Instance;
  const float gain = CreateDrop ? tuning.CreateAccel : tuning.ExistAccel;
  float& speed = CreateDrop ? C_Speed : E_Speed;
  if (tuning.AccelSpeed || FirstBoardDrop) {
    Accel += side ? gain * std::numbers::sqrt2_v<float> : gain;
    speed += Accel;
  } else {
    speed += gain;
  }
  return speed = std::min(speed, tuning.MaxSpeed);
}

// Whether the piece has reached or passed the end. Measuring along its own way, and not along the
// cell's direction, also serves a piece that comes round a bend in a hole.
bool ItemDrop::Arrive(Vec3 offset, Vec3 direction) {
  return glm::dot(offset, direction) >= 0;
}

void ItemDrop::Land(Item& item, const Fall& fall) {
  if (!fall.bd) return Init();

  if (fall.bd->CheckLastDrop()) {
    SoundManager::Instance().PlayEffect("drop");
    item.ListDropAnim(fall.drop_Dir);
    return Init();
  }
  FirstBoardDrop = false;
  // A new piece that has caught up with another goes on at that one's pace.
  if (CreateDrop && fall.bd->GravityReferenceItemExist()) Init();
}

void Item::DropAnim(const Fall& fall, Action onComplete) {
  StartRoutine(m_ItemDrop.Co_ItemDrop(*this, fall, std::move(onComplete)));
}

void Item::ForgetWay() {
  m_WarpPassCount = 0;
  m_LeftCells.reset();
}

void Item::ListDropAnim(DROP_DIR drop_Dir) {
  if (m_Board->IsItemBrusting) return;
  if (ItemManager::Instance->DropMoving) Nudge(drop_Dir);
  if (Stretch() == 0) return;

  const Tween landing = tween::Sequence(Object()).Append(Squash(Object(), drop_Dir, -Stretch()));
  if (ItemManager::Instance->Hardness == ItemManager::ItemHardness::SOFT) {
    landing.Append(Squash(Object(), drop_Dir, Stretch()));
  }
  landing.Append(Squash(Object(), drop_Dir, 0));
}

void Item::Nudge(DROP_DIR drop_Dir) {
  constexpr float kNudgeDistance = 0.02f;
  constexpr float kNudgeTime = 0.05f;
  if (!m_Actor || m_DropMovingSeq.IsActive()) return;

  const auto moveTo = [this](Vec3 position) {
    return tween::LocalMove(*m_Actor, position, kNudgeTime)
        .SetEase(ItemManager::Instance->m_DropMovingCurve);
  };
  m_DropMovingSeq = tween::Sequence(*m_Actor)
                        .Append(moveTo(WorldStep(SideOf(drop_Dir)) * kNudgeDistance))
                        .Append(moveTo({}));
}
