// The components that play a window's closing clip. Each sets a bool of its object's Animator, and
// the clip that follows must raise the component's end event: nothing else closes the window.
#pragma once

#include <string_view>

#include "engine/base/signal.h"
#include "engine/scene/component.h"

class IAniWindow : public Component {
 public:
  // Without an animator there is no clip to wait for, and it ends at once.
  void CloseAni();

  // Raised when the clip ends. Its listeners are dropped then, or when the clip is broken off.
  Signal<> EndAniCall;

 protected:
  explicit IAniWindow(std::string_view closingBool) : m_closingBool(closingBool) {}

  void EndClip() { EndClip(m_closingBool); }
  void EndClip(std::string_view boolToClear);

 private:
  void OnDisable() override { EndAniCall.Clear(); }

  std::string_view m_closingBool;
};

class Banner : public IAniWindow {
 public:
  Banner() : IAniWindow("TO_BOTTOM") {}
  // The end event, for a window whose clip raises one of its own.
  void Popup_pop() { EndClip(); }
  void Offer(Handlers& handler) override;
};

class Child : public IAniWindow {
 public:
  Child() : IAniWindow("TO_TOP") {}
  void Offer(Handlers& handler) override;
};

class Parent : public IAniWindow {
 public:
  Parent() : IAniWindow("TO_BOTTOM") {}
  void Offer(Handlers& handler) override;
};

// Lets a clip's events set and clear its own animator's bool "SCALE_CHK".
class ScaleAni : public Component {
 public:
  void Offer(Handlers& handler) override;

 private:
  void SetScaleCheck(bool value);
};
