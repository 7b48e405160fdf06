// Lends out and starts the board's visual effects.
#pragma once

#include <vector>

#include "engine/base/math.h"
#include "engine/scene/component.h"
#include "game/data/item_types.h"

class Item;
class SceneObject;
class SpriteRenderer;
class Template;

// Used by the line, bomb and booster abilities.

// The streaks of a line blast, shooting apart from the cell.
class TwinLineEffect : public Component {
 public:
  void LineXEffect(Vec3 /*pos*/, ColorType /*color*/, float /*size*/) {}
  void LineYEffect(Vec3 /*pos*/, ColorType /*color*/, float /*size*/) {}
  void LineCEffect(Vec3 /*pos*/, ColorType /*color*/, float /*size*/) {}
};

enum class EffectOptions { None = 0, Play_WorldModule = 1, Follow_Object = 2 };

// A bolt of lightning from one object to another.
class RainbowConvertEffect : public Component {
 public:
  void SetInfo(SceneObject& /*start*/, SceneObject& /*end*/, float /*time*/, float /*range*/,
               EffectOptions /*options*/, const Action& onComplete) {
    if (onComplete) onComplete();
  }
};

// Used by the ghost ability: a little ghost that flies from the ghost piece to the piece it picked.
class GhostEffect : public Component {
 public:
  void SetInfo(SceneObject& /*start*/, SceneObject& /*end*/, float /*dis*/, float /*time*/) {}
};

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

  // Used by the line, bomb and booster abilities.
  void BombEffect(Vec3 /*pos*/, Color /*color*/, float /*size*/) {}
  void BombBigEffect(Vec3 /*pos*/, const std::vector<Color>& /*colors*/) {}
  void ItemCombineEffect(Vec3 /*pos*/, SceneObject& /*parent*/) {}
  // Null when there is none to lend.
  TwinLineEffect* GetTwinLineEffect() { return nullptr; }
  RainbowConvertEffect* GetRainbowConvertEffect() { return nullptr; }

  // Used by the butterfly, rainbow, ghost, bonus, cake and jelly monster abilities.
  void SignEffect(Item& /*item*/, float /*time*/, float /*size*/) {}
  void BombBigEffect(Vec3 /*pos*/) {}
  void RainbowBrustEffect(Vec3 /*pos*/) {}
  void RainbowBigBrustEffect(Vec3 /*pos*/) {}
  GhostEffect* GetGhostEffect() { return nullptr; }

  const Template* PF_DefaultEffect = nullptr;

 private:
  void OnCreate() override { Instance = this; }
};
