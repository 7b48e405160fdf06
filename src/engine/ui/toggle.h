// A switch that a click turns on or off. Its "checkmark" graphic shows while it is on.
//
// Toggles that name the same ancestor as their "group" are a choice of one: turning one on turns
// the others off, and a click never turns one off.
#pragma once

#include "engine/base/signal.h"
#include "engine/ui/control.h"

class Toggle : public Control {
 public:
  bool IsOn() const { return m_isOn; }
  void SetOn(bool isOn);

  void Describe(Fields& field) override;

  // After every change, by a click or by SetOn.
  Signal<> onChanged;

 private:
  void OnCreate() override;
  void Operate() override { SetOn(!m_isOn || m_group); }
  void TurnOthersOff();
  void ShowState();

  bool m_isOn = false;
  Handle<Graphic> m_checkmark;
  Handle<SceneObject> m_group;
};
