// Opens the address of an <a href> link in its object's Text when the link is clicked.
#pragma once

#include "engine/input/pointer_listener.h"
#include "engine/scene/component.h"

class Text;

class TextLinks : public Component, public PointerListener {
 public:
  void Describe(Fields& field) override;

 private:
  void OnCreate() override;
  void OnPointerClick(const PointerEvent& event) override;

  Handle<Text> m_text;
};
