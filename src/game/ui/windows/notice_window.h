// A message with one button. Only that button leads on to the action: the close button and the back
// key turn it down.
#pragma once

#include <string>

#include "game/ui/windows/base_window.h"

class Text;

class NoticeWindow : public NormalWindow {
 public:
  // The action runs once the notice has left the screen, so it may well show the next one.
  void notice_setting(std::string notice, Action action = nullptr);

  void OnInit() override;
  void ButtonClick();

  void Describe(Fields& field) override;
  void Offer(Handlers& handler) override;

 private:
  Handle<Text> m_titleTtxt;
  Handle<Text> m_noticeTxt;
  Action m_clickAction;
};

// Tells the player that no rewarded ad is ready, and asks for one meanwhile.
void OfferNoAd();
