// The default burst: up to four particle systems, chosen by flags and tinted in a piece's colour.
#pragma once

#include "engine/base/math.h"
#include "engine/particles/particle_system.h"
#include "engine/scene/component.h"
#include "game/data/item_types.h"

enum class ItemEffectType { Shine = 1, Ring = 2, Powder = 4, Flash = 8 };

constexpr int operator|(ItemEffectType a, ItemEffectType b) {
  return static_cast<int>(a) | static_cast<int>(b);
}

class ItemEffect : public Component {
 public:
  // `effect` holds ItemEffectType flags; `None` plays them white.
  void Play(Vec3 pos, int effect, ColorType color, float scale);
  void Play(Vec3 pos, ItemEffectType effect, ColorType color, float scale) {
    Play(pos, static_cast<int>(effect), color, scale);
  }
  void Reset(Vec3 pos);
  void Restore();

  void Describe(Fields& field) override;

  Handle<ParticleSystem> Shine;
  Handle<ParticleSystem> Ring;
  Handle<ParticleSystem> Powder;
  Handle<ParticleSystem> Flash;
};
