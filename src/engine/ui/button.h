// Raises a signal when it is clicked. It has no pressed look of its own: a PointerListener on the
// same object gives it one.
//
//   "Image": { "sprite": "ok" }, "Button": { "onClick": "OkClick" }
#pragma once

#include "engine/base/signal.h"
#include "engine/ui/control.h"

class Button : public Control {
 public:
  void Describe(Fields& field) override;

  Signal<> onClick;

 private:
  void Operate() override { onClick.Emit(); }
};
