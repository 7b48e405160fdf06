/*
 * Runs a monster that eats, is chosen by a tap once full, and jumps to another cell. Select stores
 * it in the shared m_BrustJellyMon and puts the touch state in the drop; JellyMonDrop then
 * launches it through Jump, whose tween ends in Land, which starts the ability on the target. When
 * the ability calls back, the old piece is destroyed and a new monster is generated in the target
 * cell. The flags ani_play and ani_fly hold back the idle loop, and Animation_Stop clears both.
 */
#include "game/items/jelly_mon.h"

#include <array>

#include "engine/animation/skeleton.h"
#include "engine/base/random.h"
#include "engine/engine.h"
#include "engine/input/input.h"
#include "engine/particles/particle_system.h"
#include "engine/scene/scene_fields.h"
#include "engine/scene/scene_object.h"
#include "game/abilities/ability_manager.h"
#include "game/board/board.h"
#include "game/core/sound_manager.h"
#include "game/match/match_manager.h"
#include "game/ui/hud/ui_three_match.h"
#include "game/ui/tutorial/tutorial_manager.h"

namespace {

// By colour index.
constexpr std::array<std::string_view, 6> kSkins = {"red",  "yellow", "green",
                                                    "blue", "purple", "orange"};
constexpr char kSkinName[] = "JellyMon";

constexpr float kEatTimeScale = 3;
constexpr float kFlyTimeScale = 4;
// How long the monster idles before it starts its idle over.
constexpr float kIdleMin = 3;
constexpr float kIdleMax = 6;

// The jump: the monster swells on the way up and shrinks back on the way down, while its shadow
// shrinks below it.
constexpr float kJumpTime = 1;
constexpr float kHalfJump = kJumpTime / 2;
constexpr float kJumpHeight = 2;
constexpr float kFlyScale = 1.5f;
constexpr float kShadowScale = 0.8f;
constexpr float kLift = 1;
constexpr int kLandingRange = 1;
constexpr Vec3 kFacingRight{0, 0, 0};
constexpr Vec3 kFacingLeft{0, 180, 0};

// Out and back over the jump.
Tween Swell(SceneObject& object, float scale) {
  // Each half takes kHalfJump, so the whole lasts 0.5 + 0.5 = 1 second and ends with the jump. The
  // object comes back to scale 1, whatever it started from.
  return tween::Sequence(object)
      .Append(tween::Scale(object, scale, kHalfJump).SetEase(Ease::OutCubic))
      .Append(tween::Scale(object, 1, kHalfJump).SetEase(Ease::InCubic));
}

Routine Co_Brust() {
  co_await NextFrame();
}

}  // namespace

void JellyMon::Describe(Fields& field) {
  Item::Describe(field);
  field("m_MaxEatCnt", m_MaxEatCnt);
  field("m_animation", m_animation);
  field("m_shadow", m_shadow);
  field("m_actor", m_actor);
  field("TouchEffect", TouchEffect);
  field("TutorialEffect", TutorialEffect);
}

// Both values are shared by all monsters, so no single piece's Init or OnDisable can be relied on
// to reset the pair.
void JellyMon::ClearShared() {
  m_BrustJellyMon = nullptr;
  JellyMon_Fly = false;
}

void JellyMon::OnCreate() {
  Item::OnCreate();
  if (!m_animation || !m_actor) {
    throw DataError(Object().Name() + ": a jelly monster needs m_animation and m_actor");
  }
}

void JellyMon::OnEnable() {
  // PlayIdle may have been called while the object was inactive; it then sets only IsIdle, and the
  // loop is started here.
  if (IsIdle) RestartIdle();
}

void JellyMon::OnDisable() {
  StopRoutines();
  IsIdle = false;
}

void JellyMon::OnUpdate() {
  // The follow-up is queued behind the eat as soon as track 0 has an entry. Dropping the flag at
  // once keeps it from being queued again on the next update.
  if (!ani_play || !m_animation->Current(0)) return;
  ani_play = false;
  if (IsFull()) {
    SetFullSprite();
  } else {
    m_animation->Queue(0, "idle", {.loop = true});
  }
}

void JellyMon::Init(Board& board, ItemType type, ColorType color) {
  m_EatCnt = 0;
  Item::Init(board, type, color);
  // This drops the shared choice whichever monster held it, but leaves the touch state and the
  // interface as they are.
  m_BrustJellyMon = nullptr;
  SetEffects(false);
  m_animation->Object().SetActive(true);
  m_actor->SetLocalAngles(kFacingRight);
  m_animation->color = kWhite;
  m_animation->ClearTracks();
  if (m_shadow) {
    m_shadow->Object().SetActive(false);
    m_shadow->ClearTracks();
  }
}

void JellyMon::Copy(const Item& item) {
  // The cast is unchecked, so the source has to be a JellyMon.
  m_EatCnt = static_cast<const JellyMon&>(item).m_EatCnt;
  if (IsFull()) SetFullSprite();
}

// The burst pipeline never bursts a monster, and nothing waits for this.
void JellyMon::Brust(Action /*Complete*/) {
  StartRoutine(Co_Brust());
}

void JellyMon::SetSprite(int index) {
  // An index outside 0 to 5, or a colour skin that the data lacks, leaves this skin with nothing
  // added, and the monster still idles.
  Skin skin{kSkinName};
  if (index >= 0 && index < std::ssize(kSkins)) {
    if (const Skin* colored = m_animation->Data().FindSkin(kSkins[index])) skin.Add(*colored);
  }
  m_animation->SetSkin(skin);
  if (m_shadow) m_shadow->SetSkin(skin);
  PlayIdle();
}

void JellyMon::ResetSprite() {
  Item::ResetSprite();
  m_actor->SetLocalAngles(kFacingRight);
  m_animation->color = kWhite;
  // SetFullSprite queues its clip instead of playing it, so the old tracks are cleared first to
  // keep it from waiting behind them.
  m_animation->ClearTracks();
  IsFull() ? SetFullSprite() : PlayIdle();
}

Item* JellyMon::CreateShadow() {
  auto* shadow = static_cast<JellyMon*>(Item::CreateShadow());
  if (!shadow) return nullptr;
  shadow->m_animation->color = WithAlpha(kBlack, kShadowAlpha);
  // This is the default pose; Jump replaces it with the flight right after the shadow is made.
  shadow->m_animation->Play(0, "idle", {.loop = true});
  shadow->m_actor->SetLocalAngles(m_actor->LocalAngles());
  return shadow;
}

void JellyMon::PlayIdle() {
  IsIdle = true;
  if (Object().IsActive()) RestartIdle();
}

void JellyMon::SetFullSprite() {
  SetEffects(true);
  // Left running, the idle loop would play its clip over the full one at its next round.
  StopIdle();
  m_animation->Queue(0, "play", {.loop = true});
}

void JellyMon::FullCheck() {
  if (IsFull()) SetFullSprite();
}

void JellyMon::Animation_Play() {
  Animation_Stop();
  // Set after Animation_Stop, which would clear it again. Animation_Fly keeps the same order for
  // ani_fly.
  ani_play = true;
  m_animation->Play(0, "eat", {.timeScale = kEatTimeScale});
  SoundManager::Instance().PlayEffect("jellymon_eat");
}

void JellyMon::Animation_Stop() {
  ani_play = ani_fly = false;
  m_animation->ClearTracks();
  if (m_shadow) m_shadow->ClearTracks();
}

void JellyMon::Animation_Fly() {
  Animation_Stop();
  ani_fly = true;
  const SkeletonPlayback flying{.loop = true, .timeScale = kFlyTimeScale};
  m_animation->Play(0, "play", flying);
  if (m_shadow) m_shadow->Play(0, "play", flying);
}

// An eat or a flight is let to play out first.
Routine JellyMon::Co_Idle() {
  co_await NextFrame();
  while (true) {
    while (ani_play || ani_fly) co_await NextFrame();
    m_animation->Play(0, "idle", {.loop = true});
    // The next round begins the clip again from its start, after 3 to 6 seconds.
    co_await Seconds(EffectRandom().Range(kIdleMin, kIdleMax));
  }
}

void JellyMon::RestartIdle() {
  // Without this stop, a second call would leave two loops restarting the same track at different
  // times.
  m_idle.Stop();
  m_idle = StartRoutine(Co_Idle());
}

void JellyMon::StopIdle() {
  m_idle.Stop();
  IsIdle = false;
}

void JellyMon::SetEffects(bool shown) {
  if (TouchEffect) TouchEffect->Object().SetActive(shown);
  if (TutorialEffect) TutorialEffect->SetActive(shown);
}

// The base hook comes first, since in the drop state it is what sends a chosen monster.
void JellyMon::OnPointerUp(const PointerEvent& event) {
  const MatchManager& match = *MatchManager::Instance;
  if (match.m_MatchState != MatchState::Playing || match.m_StepType != StepType::Wait) return;
  // The base hook forgets a drag, and a drag that swapped this monster is no tap on it.
  const bool wasDrag = SwitchingTouch;
  Item::OnPointerUp(event);
  // If the base hook has just sent the monster off, JellyMon_Fly is already true here, so the same
  // tap does not also toggle the choice.
  if (event.isCancelled || wasDrag || !IsFull() || JellyMon_Fly) return;
  m_BrustJellyMon ? Deselect() : Select();
}

void JellyMon::Select() {
  if (TutorialManager::Instance->isTutorial) TutorialManager::Instance->Tutorial_End();
  MatchManager::Instance->HintInit();
  UI_ThreeMatch::Instance->JellyMon_Select(true);
  // The monster is stored before the touch state changes, so the drop state starts with one to
  // send. Deselect goes the other way round: it leaves the drop state, then forgets the monster.
  m_BrustJellyMon = this;
  MatchManager::Instance->SetTouchState(TouchState::JellyMonDrop);
}

void JellyMon::Deselect() {
  UI_ThreeMatch::Instance->JellyMon_Select(false);
  MatchManager::Instance->SetTouchState(TouchState::Switching);
  m_BrustJellyMon = nullptr;
}

void JellyMon::JellyMonDrop(Board& bd) {
  const bool isOverInterface = TheEngine().GetInput().IsPointerOverInterface();
  // A target that already holds a jelly monster is refused, and so is a tap on the interface. The
  // choice is kept in these cases, so the player can pick another cell.
  if (SwitchingTouch || JellyMon_Fly || bd.Holds(ItemType::JellyMon) || isOverInterface ||
      !m_BrustJellyMon) {
    return;
  }
  m_BrustJellyMon->Jump(bd);
}

void JellyMon::Jump(Board& target) {
  JellyMon_Fly = true;
  SetEffects(false);
  SoundManager::Instance().PlayEffect("jellymon_jump");
  UI_ThreeMatch::Instance->JellyMon_Select(false);

  SceneObject& body = Object();
  body.SetPosition(body.Position() - Vec3(0, 0, kLift));
  // A target in the same column counts as left. The angle is set before CreateShadow, which copies
  // it.
  m_actor->SetLocalAngles(target.X > m_Board->X ? kFacingRight : kFacingLeft);
  tween::Kill(body);
  Animation_Fly();
  const Handle<Item> shadow = CreateShadow();
  if (shadow) static_cast<JellyMon&>(*shadow).Animation_Fly();

  const Vec3 landing = target.GetBoardPos() - Vec3(0, 0, kLift);
  if (shadow) {
    SceneObject& below = shadow->Object();
    tween::Sequence(below)
        .Insert(0, Swell(below, kShadowScale))
        .Insert(0, tween::Move(below, landing, kJumpTime).SetEase(Ease::Linear));
  }
  // The body follows an arc while its shadow slides straight to the same landing point in the same
  // time, so they meet there.
  tween::Sequence(body)
      .Insert(0, Swell(body, kFlyScale))
      .Insert(0, tween::Jump(body, landing, kJumpHeight, kJumpTime).SetEase(Ease::Linear))
      .OnComplete([this, target = Handle<Board>(&target), shadow] {
        JellyMon_Fly = false;
        MatchManager::Instance->SetTouchState(TouchState::Switching);
        if (m_Board->IsJamBoard) target->JamPanelCreate(0);
        // One colour is drawn and used twice: for this piece while the ability runs, and for the
        // monster that replaces it.
        const ColorType color = MatchManager::Instance->GetRandomColor();
        m_EatCnt = 0;
        SetColor(color);
        Land(*target, color);
        if (shadow) shadow->DestoryShadow();
      });
}

void JellyMon::Land(Board& target, ColorType color) {
  // The ability may call back after the piece or the cell has gone, so both are held by handle and
  // checked. The choice is cleared either way.
  const auto landed = [self = Handle<JellyMon>(this), target = Handle<Board>(&target), color] {
    if (self) {
      self->Animation_Stop();
      self->m_Board->ItemDestroy();
    }
    m_BrustJellyMon = nullptr;
    if (target) target->GenItem(ItemType::JellyMon, color);
  };
  AbilityManager::Instance->Ability_JellyMon(target, kLandingRange, landed);
}
