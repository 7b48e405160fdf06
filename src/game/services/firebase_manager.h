// Reports the game's analytics events.
#pragma once

#include "engine/scene/component.h"

class FirebaseManager : public Component {
 public:
  static inline Handle<FirebaseManager> Instance;

  void SetConsent() {}
  void Log_Retention() {}
  void Log_Daily_First_Open() {}

 private:
  void OnCreate() override { Instance = this; }
};
