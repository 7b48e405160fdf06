// Lends out and starts the board's visual effects.
#pragma once

#include "engine/base/math.h"
#include "engine/scene/component.h"
#include "game/data/item_types.h"

class GhostEffect;
class Item;
class RainbowConvertEffect;
class SpriteRenderer;
class Template;
class TwinLineEffect;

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

  // What the butterfly, rainbow, ghost, bonus, cake and jelly monster abilities show. A lent effect
  // is null when there is none to lend.
  void SignEffect(Item& /*item*/, float /*time*/, float /*size*/) {}
  void BombEffect(Vec3 /*pos*/, Color /*color*/, float /*size*/) {}
  void BombBigEffect(Vec3 /*pos*/) {}
  void RainbowBrustEffect(Vec3 /*pos*/) {}
  void RainbowBigBrustEffect(Vec3 /*pos*/) {}
  TwinLineEffect* GetTwinLineEffect() { return nullptr; }
  RainbowConvertEffect* GetRainbowConvertEffect() { return nullptr; }
  GhostEffect* GetGhostEffect() { return nullptr; }

  const Template* PF_DefaultEffect = nullptr;

 private:
  void OnCreate() override { Instance = this; }
};
