// The ghost: it has no colour, combines with whatever it is swapped with, and hands its cell to the
// ghost ability. At rest it dances now and then.
#pragma once

#include "game/items/item.h"

class FrameAnimation;
class ParticleSystem;

class GhostItem : public Item {
 public:
  void Init(Board& board, ItemType type, ColorType color) override;
  void Brust(Action Complete) override;
  void CombineBrust(ItemType combinetype, Action Complete) override;
  bool CheckCombine(ItemType /*combinetype*/) const override { return true; }
  // Null too for a template without m_shadow.
  Item* CreateShadow() override;

  // Dances fast, in a spray of sugar, until the piece goes back to the pool.
  void PlayBrust();

  void Describe(Fields& field) override;

  // Where the ability's flights may set out from.
  std::vector<Handle<SceneObject>> m_startPos;

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override { Stop(); }

  Routine Co_Idle();
  void Dance(int frameRate);
  void Stop();

  Handle<FrameAnimation> m_animation;
  // These two may be left out.
  Handle<SpriteRenderer> m_shadow;
  Handle<ParticleSystem> m_Effect;

  RoutineHandle m_idle;
};
