// The title screen, whose bar follows the start-up. It leads to the map, or on the very first
// launch straight into stage 1, and is then left for good.
#pragma once

#include "game/ui/ui_base.h"

class Image;

class UI_Main : public UI_Base {
 public:
  static inline Handle<UI_Main> Instance;

  UI_Main() : UI_Base(GAMESTATE::Main) {}

  void ProgressLoading();
  void ProgressState();
  void ProgressLoadingEnd();

  void Describe(Fields& field) override;

 private:
  void OnCreate() override { Instance = this; }
  void ShowBar(bool isShown);
  void ChanageState();

  Handle<Image> Progress_bar;
  Handle<Image> Progress_barbg;
  int m_MaxProcess = 10;
  int m_Process = 0;
};
