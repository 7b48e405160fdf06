// The day's gift, which the world map opens once a day: one row of the daily-reward table, drawn at
// random and paid as soon as the window opens. An empty table pays nothing and leaves the day's
// gift to come.
#pragma once

#include "game/ui/windows/base_window.h"

class Image;
class Text;

class DailyRewardWindow : public BackBaseWindow {
 public:
  void OnInit() override;
  void DailyRewardSetting();
  void ExitClick() { Close(); }
  void BackButtonClick() override { Close(); }

  void Describe(Fields& field) override;
  void Offer(Handlers& handler) override;

  int DailyRewardtype = 0;
  int itemtype = 0;
  int DailyRewardcnt = 0;

 private:
  Handle<Text> m_title;
  Handle<Text> m_button;
  Handle<Text> m_dailyRewardLabel;
  Handle<Image> m_dailyRewardSpr;
};
