// Offers to play on after a fail.
#pragma once

#include "game/match/match_types.h"
#include "game/ui/windows/base_window.h"

class GameContinueWindow : public NormalWindow {
 public:
  void SetUI(GameContinueType /*continueType*/, int /*failCnt*/) {}
};
