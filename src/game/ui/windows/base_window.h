// The component on the root of a window's layout. A window is open while its object is active.
//
// From Close on it takes neither the pointer nor the back key, so a button that closes its window
// works once for each opening, and shuts out the other buttons.
#pragma once

#include "engine/scene/component.h"

class BaseWindow : public Component {
 public:
  // On every opening, after OnEnable; also when the window was open already.
  virtual void OnInit() = 0;

  // Plays the closing clip, if there is one, and then leaves the screen. Opening the window again
  // meanwhile does not keep it open.
  void Close();
  bool IsClosing() const { return m_isClosing; }

  // Each runs once: when the window next appears, and when it has next left the screen. A window
  // that goes with its scene does not run CloseCall.
  Action OpenCall;
  Action CloseCall;

 protected:
  // An override calls these first.
  void OnEnable() override;
  void OnDisable() override;

 private:
  void SetClosing(bool isClosing);

  bool m_isClosing = false;
};

// A window that stacks, dims what lies beneath it and answers the back key.
class BackBaseWindow : public BaseWindow {
 public:
  // Only while it is the topmost, and not closing.
  virtual void BackButtonClick() = 0;
};

// A window that only shows something.
class NormalWindow : public BackBaseWindow {
 public:
  void OnInit() override {}
  void ExitClick() { Close(); }
  void BackButtonClick() override { Close(); }

  void Offer(Handlers& handler) override;
};
