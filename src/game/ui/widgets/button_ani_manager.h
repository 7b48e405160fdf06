// Chooses the clip that a button's Animator plays. The animator has those of the states "Button",
// "Button_Special", "Button_Display" and "Button_press", and of the bools "BUTTON_PRESS",
// "BUTTON_DISPLAY" and "BUTTON_POP", that the settings in use call for.
#pragma once

#include "engine/scene/component.h"

class Animator;

class ButtonAniManager : public Component {
 public:
  bool special_ani() const { return m_special_ani; }
  void set_special_ani(bool isSpecial);

  void Describe(Fields& field) override;
  void Offer(Handlers& handler) override;

 private:
  void OnEnable() override { Init(); }
  void Init();
  void EndButtonPop();

  bool m_special_ani = false;
  bool default_ani = false;
  bool button_diplay = false;
  bool button_pop = false;
  Handle<Animator> m_animator;
};
