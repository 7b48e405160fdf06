#include "game/ui/widgets/decoration_animations.h"

#include <cmath>

#include "engine/scene/scene_fields.h"
#include "engine/tween/tween.h"

void WorldObjectAnimation::Describe(Fields& field) {
  field("IsCantLoop", IsCantLoop);
  field("IsLoop", IsLoop);
}

void WorldObjectAnimation::SetLoop(bool isLoop) {
  if (!IsCantLoop) IsLoop = isLoop;
}

void Rocking::Describe(Fields& field) {
  WorldObjectAnimation::Describe(field);
  field("Terget", Terget);
  field("RotateZ_Max", RotateZ_Max);
  field("RotateZ_Min", RotateZ_Min);
  field("DelayTime", DelayTime);
  field("RepeatTime", RepeatTime);
}

void Rocking::OnCreate() {
  if (!Terget) Terget = &Object();
}

// On creation the object's rectangle may not be laid out yet, so its place is noted only here.
void Rocking::OnEnable() {
  m_StartPos = Object().LocalPosition();
  if (IsLoop) Actor();
}

// Disabling a component does not end its routines, and enabling it would start a second swing.
void Rocking::OnDisable() {
  StopRoutines();
  m_IsPlay = false;
  if (m_StartPos != Vec3(0)) Object().SetLocalPosition(m_StartPos);
}

void Rocking::Actor() {
  if (m_IsPlay || !Object().IsActive()) return;
  m_IsPlay = true;
  StartRoutine(Co_Rock());
}

Routine Rocking::Co_Rock() {
  do {
    co_await RotateRight();
    co_await RotateLeft();
  } while (IsLoop);
  m_IsPlay = false;
}

Routine Rocking::RotateRight() {
  co_await Seconds(DelayTime + RepeatTime);
  SwingTo(RotateZ_Min);
}

Routine Rocking::RotateLeft() {
  co_await Seconds(RepeatTime);
  SwingTo(RotateZ_Max);
}

void Rocking::SwingTo(int degrees) {
  const Vec2 tilt(Object().LocalAngles());
  if (Terget) tween::Rotate(*Terget, Vec3(tilt, degrees), RepeatTime);
}

void Rotate::Describe(Fields& field) {
  field("speed", speed);
}

// Whole turns are dropped, or the angle would lose its precision over a long game.
void Rotate::OnUpdate() {
  constexpr float kFullTurn = 360;
  Vec3 angles = Object().LocalAngles();
  angles.z = std::fmod(angles.z + speed * Clock::kTickSeconds, kFullTurn);
  Object().SetLocalAngles(angles);
}
