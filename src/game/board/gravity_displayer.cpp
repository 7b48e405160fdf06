/*
 * Plays an arrow on a cell that shows its drop direction, and passes the play on to the cells its
 * board refers to, so that arrows run over the field as a wave. The trail handed along holds the
 * cells already visited, which ends the wave where gravity loops. Playing and fading share one
 * routine handle, and the old routine is stopped before a new one starts, so the two don't both
 * drive the arrow. A click on a piece fades the arrow, while disabling the component hides it at
 * once.
 */
#include "game/board/gravity_displayer.h"

#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/scene_fields.h"
#include "game/board/board.h"

namespace {

constexpr float kPlayTime = 0.8f;
constexpr float kFadeTime = 0.3f;
// The fraction of its play after which an arrow sets off the next.
constexpr float kWaveFraction = 0.15f;
// In drop vectors, not in units of length.
constexpr float kTravel = 0.52f;
// In front of everything on the board.
constexpr float kArrowDepth = -10;

}  // namespace

void GravityDisplayer::Describe(Fields& field) {
  field("m_dropDirections", m_dropDirections);
  field("m_target", m_target);
  field("alphaCurve", alphaCurve);
  field("positionCurve", positionCurve);
}

void GravityDisplayer::OnCreate() {
  m_Board = Object().GetComponent<Board>();
  Hide();
}

void GravityDisplayer::OnEnable() {
  Item::OnClickItem.Connect(*this, [this](Item&) { Disable(); });
}

void GravityDisplayer::OnDisable() {
  Item::OnClickItem.Disconnect(*this);
  Hide();
}

void GravityDisplayer::Play(Trail trail) {
  if (trail[m_Board->Index()]) return;
  trail.set(m_Board->Index());

  AnimationRoutine.Stop();
  if (m_Board->DropDir() != DROP_DIR::U) UseDefaultGravity = false;
  // The sprites must be listed in the order of DROP_DIR's values.
  m_target->sprite = m_dropDirections[static_cast<int>(m_Board->DropDir())];
  m_target->Object().SetActive(true);
  AnimationRoutine = StartRoutine(RunAnimation(trail));
}

void GravityDisplayer::Disable() {
  // Stopping a play before it has set off the next cells also ends the wave here.
  AnimationRoutine.Stop();
  if (m_target->color.a > 0) {
    AnimationRoutine = StartRoutine(DisableAnimation());
  } else {
    SwitchOff();
  }
}

void GravityDisplayer::Hide() {
  AnimationRoutine.Stop();
  SwitchOff();
}

// An arrow that shows nothing is switched off, so that drawing passes it by.
void GravityDisplayer::SwitchOff() {
  m_target->color.a = 0;
  m_target->Object().SetActive(false);
}

Routine GravityDisplayer::RunAnimation(Trail trail) {
  // A curve value of 1 puts the arrow 0.52 of a drop vector back against the drop, and 0 puts it
  // at its local origin.
  const Vec2 way = m_Board->GetDropVector() * -kTravel;
  bool hasPassedOn = false;
  for (float time = 0; time < kPlayTime; time += Clock::kTickSeconds) {
    const float progress = time / kPlayTime;
    // While the panel is fixed the arrow keeps its last look and place, but time runs on and the
    // wave still passes.
    if (!m_Board->IsPanelFixed()) {
      m_target->color.a = alphaCurve.Evaluate(progress);
      m_target->Object().SetLocalPosition(
          {way * Clamp01(positionCurve.Evaluate(progress)), kArrowDepth});
    }
    // True on one frame only, the first past 0.12 s (0.15 of 0.8). Without the flag the next
    // arrows would be restarted on each later frame.
    if (progress > kWaveFraction && !std::exchange(hasPassedOn, true)) {
      for (Board* next : m_Board->GravityReference()) next->m_GravityDisplayer->Play(trail);
    }
    co_await NextFrame();
  }
  SwitchOff();
}

Routine GravityDisplayer::DisableAnimation() {
  // Fading from the present alpha avoids a jump: an arrow at 0.6 is at 0.3 halfway through.
  const float alpha = m_target->color.a;
  for (float time = 0; time < kFadeTime; time += Clock::kTickSeconds) {
    m_target->color.a = alpha * (1 - time / kFadeTime);
    co_await NextFrame();
  }
  // The loop's last step still leaves a little alpha, which this clears.
  SwitchOff();
}
