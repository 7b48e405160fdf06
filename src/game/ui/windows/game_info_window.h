// How to play, a page at a time. Next leads through the pages and closes the window after the last.
#pragma once

#include <vector>

#include "game/ui/windows/base_window.h"

class Text;

class GameinfoWindow : public BackBaseWindow {
 public:
  void OnInit() override;
  void NextPage();
  void BackButtonClick() override { Close(); }

  void Describe(Fields& field) override;
  void Offer(Handlers& handler) override;

 private:
  void ShowPage(int page);

  // In order; each holds one label.
  std::vector<Handle<SceneObject>> m_infoPage;
  Handle<Text> m_nowPageLabel;
  Handle<Text> m_title;
  Handle<Text> m_nexTlabel;
  int nowpage = 0;
};
