/*
 * Draws a three-point line whose middle keeps jumping aside, so that it flickers. `SetInfo` stores
 * the ends, draws the first shape and starts two clocks: `RunTime`, counted down in `OnUpdate`,
 * leads to the callback, and a separate timer gives the object back a little later. In between,
 * `GenerateLine` rebuilds the shape and moves to another texture frame each time `timer` runs out.
 */
#include "game/effects/rainbow_convert_effect.h"

#include <cmath>

#include "engine/engine.h"
#include "engine/scene/clock.h"
#include "engine/scene/scene_fields.h"
#include "game/core/object_pool.h"

namespace {

constexpr float kTowardViewer = 0.15f;
constexpr float kBlankTime = 0.3f;
constexpr float kModuleTowardViewer = 0.5f;
constexpr float kFixedDepth = -1;
constexpr float kFollowDepth = 1;
constexpr float kShortest = 0.00001f;

}  // namespace

void RainbowConvertEffect::Describe(Fields& field) {
  field("WorldModule", WorldModule);
  field("m_Line", m_Line);
  field("Vibration", Vibration);
  field("Duration", Duration);
  field("LineRow", LineRow);
  field("LineCol", LineCol);
  field("StartFrame", StartFrame);
}

const std::vector<Vec3>& RainbowConvertEffect::Points() const {
  static const std::vector<Vec3> kNone;
  return m_Line ? m_Line->points : kNone;
}

Vec2 RainbowConvertEffect::TextureOffset() const {
  return m_Line ? m_Line->textureOffset : Vec2(0);
}

void RainbowConvertEffect::SetInfo(SceneObject& start, SceneObject& end, float time, float range,
                                   EffectOptions options, Action onComplete) {
  CompleteAction = std::move(onComplete);
  m_start = &start;
  m_end = &end;
  RunTime = time;
  LineRange = range;
  // With vibration the middle sweeps steadily from a random starting point, in a direction also
  // drawn at random. A range of 0.5 and a vibration of 0.4 make a step of 0.2 per rebuild.
  if (Vibration != 0) {
    LineRangePos = EffectRandom().Range(-range, range);
    LineRangeLen = range * Vibration * (EffectRandom().Range(0, 2) == 0 ? -1 : 1);
  }
  PlayOptions = options;
  StartPosition = start.Position();
  EndPosition = end.Position();
  Object().SetPosition(StartPosition - Vec3(0, 0, kTowardViewer));
  // The extra blank time lets `OnUpdate` reach the end of `RunTime` and run the callback before
  // the object goes back.
  CallAfter(time + kBlankTime, [this] { ReStore(); });
  Play();
}

void RainbowConvertEffect::Play() {
  if (HasOption(PlayOptions, EffectOptions::Play_WorldModule) && WorldModule && m_end) {
    WorldModule->Object().SetPosition(m_end->Position() - Vec3(0, 0, kModuleTowardViewer));
    if (!WorldModule->IsPlaying()) WorldModule->Play();
  }
  Frame = StartFrame;
  GenerateLine();
}

void RainbowConvertEffect::GenerateLine() {
  if (!m_Line) return;
  Vec3 from = StartPosition + Vec3(0, 0, kFixedDepth);
  Vec3 to = EndPosition + Vec3(0, 0, kFixedDepth);
  // Following reads both positions afresh at each rebuild. If either object is gone, the bolt
  // falls back to the places stored by `SetInfo`.
  if (HasOption(PlayOptions, EffectOptions::Follow_Object) && m_start && m_end) {
    from = m_start->Position() + Vec3(0, 0, kFollowDepth);
    to = m_end->Position() + Vec3(0, 0, kFollowDepth);
  }
  const float length = glm::length(to - from);
  // Ends that nearly coincide give a zero direction instead of a division by almost nothing, and
  // the middle then stays at the centre.
  const Vec3 d = length > kShortest ? (to - from) / length : Vec3(0);
  const float h = NextOffset();
  const Vec3 middle = (from + to) / 2.f;
  // Swapping x and y with one sign changed turns the direction a quarter circle, so the middle
  // moves sideways. A level bolt from (0, 0) to (2, 0) with an offset of 0.3 bends through (1,
  // 0.3).
  m_Line->points = {from, {middle.x - d.y * h, middle.y + d.x * h, middle.z + d.z * h}, to};

  // Built on the first use and kept when the object is reused. Two rows by two columns give a
  // scale of 0.5 and the offsets (0, 0), (0.5, 0), (0, 0.5), (0.5, 0.5).
  if (LineOffset.empty()) {
    const int rows = std::max(LineRow, 1);
    const int columns = std::max(LineCol, 1);
    m_Line->textureScale = {1.f / columns, 1.f / rows};
    for (int i = 0; i < rows; ++i) {
      for (int j = 0; j < columns; ++j) {
        LineOffset.emplace_back(static_cast<float>(j) / columns, static_cast<float>(i) / rows);
      }
    }
  }
  const int frames = static_cast<int>(LineOffset.size());
  if (frames >= 2) {
    // A negative `StartFrame` picks frames at random. Otherwise they run in order and wrap: four
    // frames starting at 2 show 2, 3, 0, 1.
    if (StartFrame < 0) {
      m_Line->textureOffset = EffectRandom().Pick(LineOffset);
    } else {
      if (Frame >= frames || Frame < 0) Frame = 0;
      m_Line->textureOffset = LineOffset[Frame++];
    }
  }
  timer = Duration;
}

float RainbowConvertEffect::NextOffset() {
  if (Vibration == 0) {
    LineRangePos = EffectRandom().Range(-LineRange, LineRange);
    return LineRangePos;
  }
  // The sweep turns round at the limits: with a range of 0.5 and a step of 0.2, 0.4 would become
  // 0.6, is held at 0.5, and the next value is 0.3.
  LineRangePos += LineRangeLen;
  if (LineRangePos > LineRange) {
    LineRangePos = LineRange;
    LineRangeLen = -LineRangeLen;
  } else if (LineRangePos < -LineRange) {
    LineRangePos = -LineRange;
    LineRangeLen = -LineRangeLen;
  }
  return LineRangePos;
}

void RainbowConvertEffect::OnUpdate() {
  const float frameTime = Clock::kTickSeconds;
  if (RunTime > 0) {
    RunTime -= frameTime;
    if (timer <= 0) GenerateLine();
    timer -= frameTime;
  } else if (CompleteAction) {
    // Moved out and cleared before the call, so it runs once, and a callback that calls `SetInfo`
    // again does not have its new action wiped.
    Action complete = std::move(CompleteAction);
    CompleteAction = nullptr;
    if (m_Line) m_Line->points.clear();
    complete();
  }
}

void RainbowConvertEffect::ReStore() {
  m_start = nullptr;
  m_end = nullptr;
  if (m_Line) m_Line->points.clear();
  if (ObjectPool::Instance) ObjectPool::Instance->Restore(Object());
}
