// Hands the pointer's doings over one grid cell, or one spawn-line switch, to the editor.
#pragma once

#include <functional>

#include "engine/input/pointer_listener.h"
#include "engine/scene/component.h"

class EditorCellInput : public Component, public PointerListener {
 public:
  int index = 0;

  void OnPointerEnter(const PointerEvent& event) override;
  void OnPointerExit(const PointerEvent& event) override;
  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;
};

class EditorPaletteInput : public Component, public PointerListener {
 public:
  std::function<void(bool isSecondary)> onClick;

  void OnPointerClick(const PointerEvent& event) override;
};
