// A flickering bolt of lightning between two objects of the board, drawn for a while; then it calls
// its caller back and returns to the pool.
#pragma once

#include <vector>

#include "engine/base/action.h"
#include "engine/base/math.h"
#include "engine/particles/particle_system.h"
#include "engine/render/line_renderer.h"
#include "engine/scene/component.h"

enum class EffectOptions { None = 0, Play_WorldModule = 1, Follow_Object = 2 };

constexpr EffectOptions operator|(EffectOptions a, EffectOptions b) {
  return static_cast<EffectOptions>(static_cast<int>(a) | static_cast<int>(b));
}
constexpr bool HasOption(EffectOptions options, EffectOptions option) {
  return (static_cast<int>(options) & static_cast<int>(option)) != 0;
}

class RainbowConvertEffect : public Component {
 public:
  // A bolt from `start` to `end` for `time` seconds, its middle swinging up to `range` aside.
  // `onComplete` runs once, when the time is up.
  void SetInfo(SceneObject& start, SceneObject& end, float time, float range, EffectOptions options,
               Action onComplete);

  void Describe(Fields& field) override;

  // The bolt's three points, for whoever wants to look.
  const std::vector<Vec3>& Points() const;
  // The frame of the sheet that the bolt shows.
  Vec2 TextureOffset() const;

  Handle<ParticleSystem> WorldModule;
  Handle<LineRenderer> m_Line;
  float LineRange = 0.5f;
  float LineRangePos = 0;
  float LineRangeLen = 0;
  float Vibration = 0;
  float Duration = 0.05f;
  int LineRow = 1;
  int LineCol = 1;
  int StartFrame = -1;

 private:
  void OnUpdate() override;

  void Play();
  void GenerateLine();
  float NextOffset();
  void ReStore();

  Handle<SceneObject> m_start;
  Handle<SceneObject> m_end;
  Vec3 StartPosition{0};
  Vec3 EndPosition{0};
  float RunTime = 0;
  float timer = 0;
  int Frame = 0;
  Action CompleteAction;
  EffectOptions PlayOptions = EffectOptions::None;
  std::vector<Vec2> LineOffset;
};
