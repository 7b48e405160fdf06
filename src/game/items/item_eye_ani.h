// Makes a piece doze off and wake at random, by showing one of two pictures of its eyes.
#pragma once

#include <vector>

#include "engine/scene/component.h"

class SpriteRenderer;
struct Sprite;

class ItemEyeAni : public Component {
 public:
  // Takes that colour's pictures, or the first of a list that is too short, and opens or shuts the
  // eyes at random.
  void SetColor(int idx);

  void Describe(Fields& field) override;

 private:
  void OnCreate() override;
  void OnEnable() override { StartRoutine(CO_Ani()); }

  Routine CO_Ani();
  void SetOpen(bool isOpen);

  Handle<SpriteRenderer> m_open;
  Handle<SpriteRenderer> m_close;
  std::vector<const Sprite*> m_openSprite;
  std::vector<const Sprite*> m_closeSprite;
};
