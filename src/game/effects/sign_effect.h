// Marks a piece before an ability fires: a copy of its sprite that flashes between dark and light
// in front of it, following the piece and any change of its look. A piece drawn by a skeleton
// flashes a clone of the skeleton instead.
#pragma once

#include "engine/animation/skeleton.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"

class Item;
class SkeletonClone;

class SignEffect : public Component {
 public:
  void Play(SpriteRenderer& render, float time, float size);
  void Play(Item& item, float time, float size);
  void ReStore();

  void Describe(Fields& field) override;

  Handle<SpriteRenderer> m_Sr;
  Handle<Item> m_Item;

 private:
  void OnDisable() override;
  void OnUpdate() override;
  void ShowSprite(const SpriteRenderer& render);
  void FlashSkeleton(Skeleton& skeleton);

  Handle<Skeleton> skeletonAnimation;
  Handle<SkeletonClone> skeletonClone;
  Tween tweener;
};
