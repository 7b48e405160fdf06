// The map's header: coins, stars and the piggy bank.
#pragma once

#include "engine/scene/component.h"

class WorldMapUI : public Component {
 public:
  static inline Handle<WorldMapUI> Instance;

  void UpdateAssets() {}
  void GoldSetting(int /*rewardmoney*/) {}

 private:
  void OnCreate() override { Instance = this; }
};
