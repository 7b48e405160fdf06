// The base of what the player operates by clicking. Its rectangle and its target graphic catch the
// pointer without the scene file saying so.
#pragma once

#include "engine/input/pointer_listener.h"
#include "engine/scene/component.h"

class Graphic;

class Control : public Component, public PointerListener {
 public:
  void Describe(Fields& field) override;

  // A control that is not interactable still keeps the pointer from what lies behind it.
  bool interactable = true;
  // The control's face: the graphic on its own object, unless the file names another.
  Handle<Graphic> targetGraphic;

 protected:
  // An override calls this first.
  void OnCreate() override;
  // A click of the primary button while interactable.
  virtual void Operate() = 0;

 private:
  void OnPointerClick(const PointerEvent& event) final;
};
