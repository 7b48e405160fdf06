// Components that keep a piece of scenery moving, with no call from the game's code.
#pragma once

#include "engine/base/math.h"
#include "engine/scene/component.h"

class WorldObjectAnimation : public Component {
 public:
  virtual bool IsPlay() const = 0;
  // Starts the animation.
  virtual void Actor() = 0;

  void SetLoop(bool isLoop);
  bool Active() const { return IsEnabled(); }
  void Enable() { SetEnabled(true); }
  void Disable() { SetEnabled(false); }

  void Describe(Fields& field) override;

 protected:
  bool m_IsPlay = false;
  // SetLoop has no say.
  bool IsCantLoop = false;
  // The animation starts by itself, and repeats.
  bool IsLoop = false;
};

// Swings "Terget", by default its own object, between two angles. A swing takes "RepeatTime", and
// there is a rest of "DelayTime" after every second one.
class Rocking : public WorldObjectAnimation {
 public:
  bool IsPlay() const override { return m_IsPlay; }
  void Actor() override;

  void Describe(Fields& field) override;

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

  Routine Co_Rock();
  Routine RotateRight();
  Routine RotateLeft();
  void SwingTo(int degrees);

  Handle<SceneObject> Terget;
  int RotateZ_Max = 10;
  int RotateZ_Min = -10;
  float DelayTime = 0.1f;
  float RepeatTime = 1;
  Vec3 m_StartPos;
};

// Spins its object about the depth axis, by "speed" degrees a second.
class Rotate : public Component {
 public:
  void Describe(Fields& field) override;

 private:
  void OnUpdate() override;

  float speed = 0;
};
