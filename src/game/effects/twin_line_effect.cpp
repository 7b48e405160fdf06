/*
 * Plays a line blast as one tween sequence. The public calls choose entries of lineObjects by
 * index, and PlayLines ends the previous run, places the object, dresses the chosen entries and
 * sends their halves apart while the trails fade. When the sequence completes, the entries are
 * hidden and centred again, and after a short wait the object goes back to the pool. The list must
 * hold row, column and the two diagonals in that order; an entry beyond its end is skipped.
 */
#include "game/effects/twin_line_effect.h"

#include "engine/engine.h"
#include "engine/render/sprite.h"
#include "engine/scene/scene_fields.h"
#include "engine/tween/tween.h"
#include "game/core/object_pool.h"
#include "game/items/item_manager.h"

namespace {

constexpr float kDepth = -1.5f;
constexpr float kRestoreDelay = 0.5f;

void SetAlpha(Color& color, float alpha) {
  color.a = alpha;
}

}  // namespace

void TwinLineEffect::LineObject::Describe(Fields& field) {
  field("lineObject", lineObject);
  field("alpha", alpha);
  field("beta", beta);
  field("alpha_Trail_Color", alpha_Trail_Color);
  field("beta_Trail_Color", beta_Trail_Color);
  field("alpha_Particle", alpha_Particle);
  field("beta_Particle", beta_Particle);
}

void TwinLineEffect::Describe(Fields& field) {
  field("m_ListLineSpr", m_ListLineSpr);
  field("lineObjects", lineObjects);
  field("scale_time", scale_time);
  field("scale_out", scale_out);
  field("move_amount", move_amount);
}

void TwinLineEffect::OnCreate() {
  ActiveTrailAll(false);
  ActiveLineObjectAll(false);
}

// The sequence's callbacks hold `this`, so it must not run on once the object is out of use.
void TwinLineEffect::OnDisable() {
  tween::Kill(*this);
}

void TwinLineEffect::LineXEffect(Vec3 pos, ColorType color, float size) {
  PlayLines(pos, color, size, {LineX});
}

void TwinLineEffect::LineYEffect(Vec3 pos, ColorType color, float size) {
  PlayLines(pos, color, size, {LineY});
}

// Both diagonals share one sequence, so they start together and the object is given back once.
void TwinLineEffect::LineCEffect(Vec3 pos, ColorType color, float size) {
  PlayLines(pos, color, size, {LineCL, LineCR});
}

void TwinLineEffect::Restore() {
  if (ObjectPool::Instance) ObjectPool::Instance->Restore(Object());
}

void TwinLineEffect::PlayLines(Vec3 pos, ColorType color, float size,
                               std::initializer_list<int> lines) {
  // An instance taken back early may still show its last streaks.
  tween::Kill(*this);
  ActiveTrailAll(false);
  ActiveLineObjectAll(false);
  // The caller's z is dropped: a blast at (2, 3, 7) plays at (2, 3, -1.5).
  Reset({pos.x, pos.y, kDepth});
  if (color == ColorType::None) {
    // Drawn once, before the loop, so that both diagonals, their sprites and their tint agree on
    // the colour. The + 1 keeps ORANGE in the draw.
    color = static_cast<ColorType>(EffectRandom().Range(static_cast<int>(ColorType::RED),
                                                        static_cast<int>(ColorType::ORANGE) + 1));
  }
  const Color tint = ItemManager::Instance ? ItemManager::Instance->GetColor(color) : kWhite;

  Tween sequence = tween::Sequence(*this);
  for (const int line : lines) {
    LineObject* target = GetLineObject(line);
    if (!target) continue;
    // The halves may still stand where a run that was cut short left them, and the moves below
    // start from their present place.
    IniPosition(*target);
    SetSprite(*target, color);
    SetColor(*target, tint);
    SetSize(*target, size);
    ActiveLineObject(*target, true);
    // Emission starts after the halves are centred, or the trail would draw a streak from their
    // old place.
    ActiveTrail(*target, true);

    if (target->alpha) {
      sequence.Insert(0, tween::LocalMoveY(target->alpha->Object(), move_amount, scale_time)
                             .SetEase(Ease::OutSine));
    }
    if (target->beta) {
      sequence.Insert(0, tween::LocalMoveY(target->beta->Object(), -move_amount, scale_time)
                             .SetEase(Ease::OutSine));
    }
    if (scale_out > 0) {
      // The fade ends together with the move: with scale_time 1 and scale_out 0.6 it lasts 0.6
      // seconds and starts at 0.4. Keep scale_out at 1 or below, or the start time turns negative.
      const float fadeTime = scale_time * scale_out;
      sequence.Insert(scale_time - fadeTime,
                      tween::Value(*this, 1, 0, fadeTime, [this, line](float alpha) {
                        // The callback keeps the index and looks the entry up again, so no pointer
                        // into the vector outlives this call.
                        if (LineObject* faded = GetLineObject(line)) SetColorAlpha(*faded, alpha);
                      }).SetEase(Ease::OutQuart));
    }
  }
  // An initializer_list does not own its elements, which are gone by the time the sequence ends;
  // hence the copy into a vector.
  sequence.OnComplete([this, used = std::vector<int>(lines)] {
    ActiveLineObjectAll(false);
    ActiveTrailAll(false);
    for (const int line : used) {
      if (LineObject* target = GetLineObject(line)) IniPosition(*target);
    }
    CallAfter(kRestoreDelay, [this] { Restore(); });
  });
}

TwinLineEffect::LineObject* TwinLineEffect::GetLineObject(int idx) {
  return idx >= 0 && idx < static_cast<int>(lineObjects.size()) ? &lineObjects[idx] : nullptr;
}

void TwinLineEffect::Reset(Vec3 pos) {
  Object().SetPosition(pos);
}

void TwinLineEffect::IniPosition(LineObject& obj) {
  if (obj.lineObject) obj.lineObject->SetLocalScale(1);
  for (SpriteRenderer* half : {obj.alpha.Get(), obj.beta.Get()}) {
    if (half) half->Object().SetLocalPosition({});
  }
}

// Sprites are listed in colour order from RED, so RED takes index 0 and the next colour index 1. A
// colour outside the range, a list too short or a null entry leaves the present sprite in place.
void TwinLineEffect::SetSprite(LineObject& target, ColorType color) {
  if (m_ListLineSpr.empty()) return;
  const Sprite* sprite = nullptr;
  if (color == ColorType::None) {
    sprite = EffectRandom().Pick(m_ListLineSpr);
  } else if (color >= ColorType::RED && color <= ColorType::ORANGE) {
    const size_t index = static_cast<size_t>(color) - static_cast<size_t>(ColorType::RED);
    if (index < m_ListLineSpr.size()) sprite = m_ListLineSpr[index];
  }
  if (!sprite) return;
  for (SpriteRenderer* half : {target.alpha.Get(), target.beta.Get()}) {
    if (half) half->sprite = sprite;
  }
}

void TwinLineEffect::SetColor(LineObject& target, Color color) {
  for (ParticleSystem* system : {target.alpha_Particle.Get(), target.beta_Particle.Get()}) {
    if (!system) continue;
    system->SetStartColor(color);
    system->SetTrailColor(color);
    // A half's sparks may have a second system under them, which takes the colour too.
    const auto& children = system->Object().Children();
    if (children.empty()) continue;
    if (auto* sparks = children.front()->GetComponent<ParticleSystem>())
      sparks->SetStartColor(color);
  }
  for (TrailRenderer* trail : {target.alpha_Trail_Color.Get(), target.beta_Trail_Color.Get()}) {
    if (!trail) continue;
    // With a fade, the last run left the trail's alpha near 0, so the full colour is written,
    // alpha included. Without one, the trail keeps the alpha it was set up with and takes just the
    // new hue.
    if (scale_out > 0) {
      trail->startColor = color;
      trail->endColor = color;
    } else {
      trail->startColor = {color.r, color.g, color.b, trail->startColor.a};
      trail->endColor = {color.r, color.g, color.b, trail->endColor.a};
    }
  }
}

// Fades the trails alone; the sprites stay as they are until their line object is hidden.
void TwinLineEffect::SetColorAlpha(LineObject& target, float alpha) {
  for (TrailRenderer* trail : {target.alpha_Trail_Color.Get(), target.beta_Trail_Color.Get()}) {
    if (!trail) continue;
    SetAlpha(trail->startColor, alpha);
    SetAlpha(trail->endColor, alpha);
  }
}

// The scale goes on the halves and not on their parent, so a larger piece gets larger streaks that
// still travel move_amount.
void TwinLineEffect::SetSize(LineObject& target, float size) {
  for (SpriteRenderer* half : {target.alpha.Get(), target.beta.Get()}) {
    if (half) half->Object().SetLocalScale(size);
  }
}

void TwinLineEffect::ActiveTrail(LineObject& target, bool enable) {
  for (TrailRenderer* trail : {target.alpha_Trail_Color.Get(), target.beta_Trail_Color.Get()}) {
    if (!trail) continue;
    trail->emitting = enable;
    // Ending emission stops new points but leaves those already laid, which would show again at
    // the next use.
    if (!enable) trail->Clear();
  }
}

void TwinLineEffect::ActiveLineObject(LineObject& target, bool enable) {
  if (target.lineObject) target.lineObject->SetActive(enable);
}

void TwinLineEffect::ActiveTrailAll(bool enable) {
  for (LineObject& target : lineObjects) ActiveTrail(target, enable);
}

void TwinLineEffect::ActiveLineObjectAll(bool enable) {
  for (LineObject& target : lineObjects) ActiveLineObject(target, enable);
}
