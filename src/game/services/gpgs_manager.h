// The games service: sign-in, achievements, leaderboards and the cloud save.
#pragma once

#include "engine/scene/component.h"

class GPGS_Manager : public Component {
 public:
  static inline Handle<GPGS_Manager> Instance;

  bool IsSignedIn() const { return false; }
  void OpenLoadSetting() {}

 private:
  void OnCreate() override { Instance = this; }
};
