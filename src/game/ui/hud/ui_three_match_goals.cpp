// The goal slots, and the pieces that fly to them.

#include <algorithm>

#include <fmt/format.h>

#include "engine/engine.h"
#include "engine/render/camera.h"
#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "game/core/game_manager.h"
#include "game/core/match_define.h"
#include "game/core/object_pool.h"
#include "game/core/sound_manager.h"
#include "game/effects/bezier.h"
#include "game/match/match_manager.h"
#include "game/services/firebase_manager.h"
#include "game/ui/hud/goal_item.h"
#include "game/ui/hud/mission_item.h"
#include "game/ui/hud/ui_three_match.h"

// One lending of a flying piece, and the way it goes.
struct UI_ThreeMatch::Flight {
  // Its piece went back to the pool, or was lent again, while it flew.
  bool IsTakenBack() const { return !piece || !piece->IsLive() || piece->Lending() != lending; }

  Handle<MissionItem> piece;
  // The pool hands the same piece out again, so a live handle alone does not prove that the piece
  // still belongs to this flight.
  int lending = 0;
  Handle<SceneObject> picture;
  // Both ends are points in the interface's world space with z at 0.
  Vec3 from;
  Vec3 to;
};

namespace {

// The piece swings out to one side, by up to so many world units.
float SideSwing(float least, float most) {
  Random& chance = EffectRandom();
  const float swing = chance.Range(least, most);
  // The sign is drawn apart from the size, so the swing keeps clear of the middle: 2 to 5 gives -5
  // to -2 or 2 to 5.
  return chance.Range(0, 2) == 0 ? swing : -swing;
}

}  // namespace

void UI_ThreeMatch::MissionInit(const std::vector<MissionInfo>& listInfo) {
  const MatchManager& match = *MatchManager::Instance;
  FirebaseManager::Instance->LogScreen("ThreeMatch Screen ", match.m_StageIndex);
  m_stageText->SetText(match.GetStageText());

  for (const auto& slot : m_listGoalItem) slot->Object().SetActive(false);
  // Goals beyond the number of slots are not shown: four goals on three slots fill three.
  const size_t shown = std::min(listInfo.size(), m_listGoalItem.size());
  for (size_t i = 0; i < shown; ++i) {
    m_listGoalItem[i]->Object().SetActive(true);
    m_listGoalItem[i]->SetInfo(listInfo[i], match.m_StageIndex <= MatchDefine::MissionAlarmStage);
  }
}

void UI_ThreeMatch::MissionUpdate(int index, const MissionInfo& info) {
  constexpr float kPopScale = 1.2f;
  constexpr float kPopTime = 0.1f;
  constexpr float kBackTime = 0.05f;
  if (!HasSlot(index)) return;

  GoalItem& slot = *m_listGoalItem[index];
  slot.SetLabel(info.count, true);
  SceneObject& object = slot.Object();
  // Updates can come faster than the 0.15 seconds of a pop, so the old one is ended and the slot
  // starts again from 1.
  tween::Kill(object);
  object.SetLocalScale(1);
  tween::Sequence(object)
      .Append(tween::Scale(object, kPopScale, kPopTime))
      .Append(tween::Scale(object, 1, kBackTime));
}

// The action runs when the piece arrives. With no such slot it runs at once, and if the piece is
// taken back on the way it does not run. The target is read only before the first wait.
Routine UI_ThreeMatch::GetMissionItemAnim(const SceneObject& target, int index, MissionKind kind,
                                          int sequence, bool scale, Action action) {
  constexpr float kSwellScale = 1.3f;
  constexpr float kSwellTime = 0.2f;
  constexpr float kSwollenWait = 0.5f;
  constexpr float kShrinkWait = 0.2f;
  constexpr float kTopSpeed = 0.025f;
  constexpr float kSlowerInSequence = 0.003f;
  constexpr float kLeastSwing = 2;
  constexpr float kMostSwing = 5;
  constexpr float kCurveDepth = 0.1f;

  if (!HasSlot(index)) co_return action();
  const Flight flight = TakeOff(target, index, GoalItem::GetMissionSpriteName(kind));
  if (scale) {
    SceneObject& picture = *flight.picture;
    tween::Scale(picture, kSwellScale, kSwellTime).SetEase(Ease::OutQuart);
    co_await Seconds(kSwollenWait);
    // The piece may have been lent to another flight during the wait, and its picture must then be
    // left alone. After the second wait Co_Fly makes the same check before it touches anything.
    if (flight.IsTakenBack()) co_return;
    tween::Scale(picture, 1, kSwellTime).SetEase(Ease::InQuart);
    co_await Seconds(kShrinkWait);
  }
  // The swing is the x of the curve's control point itself, not an offset from the start. A flight
  // from y 0 to y 4 bends through a control point at y 2, with x between 2 and 5 to either side.
  const Vec3 middle(SideSwing(kLeastSwing, kMostSwing), (flight.from.y + flight.to.y) / 2,
                    kCurveDepth);
  // Later pieces start slower, which strings a group out: sequence 0 starts at 0.025 and sequence
  // 5 at 0.01. From sequence 9 on the difference would be negative, so the piece starts at rest.
  const float speed = std::max(0.f, kTopSpeed - kSlowerInSequence * static_cast<float>(sequence));
  co_await Co_Fly(flight, middle, speed, std::move(action));
}

Routine UI_ThreeMatch::GetMissionItemAnim_Stele(const SceneObject& target, int index, int sequence,
                                                SteleType steletype, Action action) {
  constexpr float kSwellScale = 1.2f;
  constexpr float kFlightScale = 0.8f;
  constexpr float kScaleTime = 0.2f;
  constexpr float kWiggleAngle = 10;
  constexpr float kSwingTime = 0.1f;
  constexpr int kSwings = 6;
  // One turn out, six swings and one turn back make eight steps of 0.1, so the flight waits 0.8
  // seconds.
  constexpr float kWiggleTime = (kSwings + 2) * kSwingTime;
  constexpr float kTopSpeed = 0.02f;
  constexpr float kSlowerInSequence = 0.003f;
  constexpr float kLeastSwing = 1;
  constexpr float kMostSwing = 4;

  // The type's number ends the sprite's name, so type 2 gives the stele's name followed by "_02".
  const std::string spriteName = fmt::format(
      "{}_0{}", GoalItem::GetMissionSpriteName(MissionKind::Stele), static_cast<int>(steletype));
  if (!HasSlot(index)) co_return action();
  const Flight flight = TakeOff(target, index, spriteName);
  SceneObject& picture = *flight.picture;
  tween::Scale(picture, kSwellScale, kScaleTime);
  // The picture turns to -10 first, then the loop swings it to 10 and -10 by turns, ending at -10
  // before the last step brings it upright.
  Tween wiggle = tween::Sequence(picture).Append(
      tween::Rotate(picture, -kWiggleAngle, kSwingTime).SetEase(Ease::Linear));
  for (int swing = 0; swing < kSwings; ++swing) {
    const float angle = swing % 2 == 0 ? kWiggleAngle : -kWiggleAngle;
    wiggle.Append(tween::Rotate(picture, angle, kSwingTime).SetEase(Ease::Linear));
  }
  wiggle.Append(tween::Rotate(picture, 0, kSwingTime).SetEase(Ease::Linear));
  co_await Seconds(kWiggleTime);
  if (flight.IsTakenBack()) co_return;

  tween::Scale(picture, kFlightScale, kScaleTime);
  SoundManager::Instance().PlayEffect("object_down");
  const Vec3 camera = GameManager::Instance->m_uguiCamera->Object().Position();
  // Here the swing and the height are added to the camera's position, and the control point also
  // takes the camera's z.
  const Vec3 middle =
      camera + Vec3(SideSwing(kLeastSwing, kMostSwing), (flight.from.y + flight.to.y) / 2, 0);
  // The start speed reaches 0 sooner than for other pieces: sequence 6 still has 0.002, and from 7
  // on the piece starts at rest.
  const float speed = std::max(0.f, kTopSpeed - kSlowerInSequence * static_cast<float>(sequence));
  co_await Co_Fly(flight, middle, speed, std::move(action));
}

bool UI_ThreeMatch::HasSlot(int index) const {
  return index >= 0 && index < static_cast<int>(m_listGoalItem.size());
}

// Borrows a piece, puts its picture over the target and notes where it must go. The index must
// already have passed HasSlot.
UI_ThreeMatch::Flight UI_ThreeMatch::TakeOff(const SceneObject& target, int index,
                                             const std::string& spriteName) {
  MissionItem& piece = *ObjectPool::Instance->GetObject<MissionItem>(*PF_MissionItem, *m_objPanel);
  piece.Object().SetLocalPosition({});
  piece.Object().SetLocalScale(1);
  SceneObject& picture = piece.SetSprite(spriteName).Object();
  // Tweens left from an earlier lending would otherwise go on changing the picture during this
  // flight.
  tween::Kill(picture);
  // Listed so that ClearMissionItemAnim can call back pieces still in the air.
  m_loadedMissionItemTemps.push_back(&piece);

  Vec3 slot = m_listGoalItem[index]->Object().Position();
  slot.z = 0;
  const Flight flight{.piece = &piece,
                      .lending = piece.Lending(),
                      .picture = &picture,
                      .from = DisplayPointOf(target.Position()),
                      .to = slot};
  picture.SetPosition(flight.from);
  return flight;
}

// Faster with every frame, so that even a piece that starts at rest arrives.
Routine UI_ThreeMatch::Co_Fly(Flight flight, Vec3 middle, float speed, Action action) {
  constexpr float kAcceleration = 0.01f;
  float progress = 0;
  for (;;) {
    if (flight.IsTakenBack()) co_return;
    // Speed is progress per frame. A start of 0.025 takes at most about 40 frames, and the gain
    // shortens that.
    speed += kAcceleration * Clock::kTickSeconds;
    progress += speed;
    SceneObject& picture = *flight.picture;
    picture.SetLocalRotation(progress * 360);
    // Progress can overshoot on the last frame; capping it at 1 draws the piece exactly on the
    // slot before the loop ends.
    picture.SetPosition(Bezier::Bezier2(flight.from, middle, flight.to, std::min(progress, 1.f)));
    if (progress > 1) break;
    co_await NextFrame();
  }
  // Off the list before it goes back, or a later ClearMissionItemAnim would return a piece that
  // may by then be lent to someone else.
  std::erase(m_loadedMissionItemTemps, flight.piece);
  ObjectPool::Instance->Restore(flight.piece->Object());
  // Runs last, when the list and the pool are settled, so the action may itself start another
  // flight.
  action();
}

void UI_ThreeMatch::ClearMissionItemAnim() {
  const ObjectPool* pool = ObjectPool::Instance;
  if (!pool || m_loadedMissionItemTemps.empty()) return;
  // While the pool is inactive the pieces are only hidden. The list is kept, so a later call can
  // still return them.
  if (!pool->Object().IsActive()) {
    for (const auto& piece : m_loadedMissionItemTemps) {
      if (piece) piece->Object().SetActive(false);
    }
    return;
  }
  for (const auto& piece : m_loadedMissionItemTemps) {
    // Flights still waiting on these pieces see at their next check that they were taken back, and
    // end without running their actions.
    if (piece) ObjectPool::Instance->Restore(piece->Object());
  }
  m_loadedMissionItemTemps.clear();
}
