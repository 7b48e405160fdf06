// The screen between stages. Each time it is shown it offers at most one pop-up (hot-time gift,
// daily reward or rate prompt, in that order), refreshes its header and plays the title music.
#pragma once

#include "game/ui/ui_base.h"

class UI_WorldMap : public UI_Base {
 public:
  static inline Handle<UI_WorldMap> Instance;

  UI_WorldMap() : UI_Base(GAMESTATE::WorldMap) {}

  void StartUI() override;
  // The header, the sale icon and the music.
  void UpdateUI();

 private:
  void OnCreate() override { Instance = this; }
  void OpenEntryPopup();
};
