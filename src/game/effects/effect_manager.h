// Lends out and starts the board's visual effects.
#pragma once

#include "engine/base/math.h"
#include "engine/scene/component.h"
#include "game/data/item_types.h"

class SpriteRenderer;
class Template;

class EffectManager : public Component {
 public:
  static inline Handle<EffectManager> Instance;

  void PieceEffect(Vec3 /*pos*/, ColorType /*color*/) {}
  void ItemChangeEffect(Vec3 /*pos*/) {}
  void BonusItemChangeEffect(Vec3 /*pos*/) {}
  void ItemSpecialEffect(Vec3 /*pos*/) {}
  void SmokeEffect(Vec3 /*pos*/) {}
  void BigBrustEffect(Vec3 /*pos*/) {}
  void SignEffect(SpriteRenderer& /*spr*/, float /*time*/, float /*size*/) {}

  const Template* PF_DefaultEffect = nullptr;

 private:
  void OnCreate() override { Instance = this; }
};
