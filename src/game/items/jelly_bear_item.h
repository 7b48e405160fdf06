// A piece that climbs against the flow, and must be matched before it gets away. It matches like a
// plain piece of its colour. Its look is a skeleton whose skin follows the colour; without one it
// shows its sprite list. Whenever its look is set or reset the skeleton starts from its set-up
// pose, breathing and blinking if its data has an "idle".
#pragma once

#include "engine/base/handle.h"
#include "game/items/item.h"

class ParticleSystem;
class Skeleton;

class JellyBearItem : public CountedItem<JellyBearItem> {
 public:
  // By colour index.
  static constexpr const char* kSkins[MatchDefine::MaxColor] = {"red",  "yellow", "green",
                                                                "blue", "violet", "orange"};
  // The skin made from one of them.
  static constexpr char kSkinName[] = "JellyBear";

  // Shown and heard whatever the burst switches say.
  void Brust(Action Complete) override;
  void SetSprite(int index) override;
  void ResetSprite() override;
  // The puff of a landing.
  void PlayEffect() override;
  Item* CreateShadow() override;
  // The wobble after a jump: twice through the skeleton's "move", at double speed.
  void PlayJump();
  void Describe(Fields& field) override;

  Skeleton* Animation() const { return m_animation.Get(); }

 protected:
  void ReportToMissions() override;
  void OnDisable() override;

 private:
  void PlayIdle();

  // Each may be left out.
  Handle<Skeleton> m_animation;
  Handle<ParticleSystem> Effect;
  Handle<ParticleSystem> AnimEffect;
};
