// Marks a piece before an ability fires: a copy of its sprite that flashes between black and white
// in front of it, following the piece and any change of its look.
#pragma once

#include "engine/render/sprite_renderer.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"

class Item;

class SignEffect : public Component {
 public:
  void Play(SpriteRenderer& render, float time, float size);
  void Play(Item& item, float time, float size);
  void ReStore();

  void Describe(Fields& field) override;

  Handle<SpriteRenderer> m_Sr;
  Handle<Item> m_Item;

 private:
  void OnUpdate() override;
  void ShowSprite(const SpriteRenderer& render);

  Tween tweener;
};
