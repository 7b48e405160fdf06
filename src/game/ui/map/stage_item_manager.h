// The map's list of stages, and how far the player has come on it.
#pragma once

#include "engine/scene/component.h"

class StageItemManager : public Component {
 public:
  static inline Handle<StageItemManager> Instance;

  void Init(bool bRefresh);

  bool isLastStage() const { return LastStage == CompleteStage; }
  bool isNewStage() const { return NowPlayStage == CompleteStage + 1; }

  int CompleteStage = 0;
  int NowPlayStage = 0;
  int NowPlayEndStage = 0;
  bool IsGameEndAction = false;
  int LastStage = 300;

 private:
  void OnCreate() override { Instance = this; }
};
