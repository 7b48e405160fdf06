// Decides when advertisements are shown.
#pragma once

#include "engine/base/signal.h"
#include "engine/scene/component.h"
#include "game/services/ad_mob_manager.h"

class AdManager : public Component {
 public:
  static inline Handle<AdManager> Instance;
  // After every interstitial has closed.
  static inline Signal<> ShowInterstitialEndCall;

  void Init() {}
  void Banner_Top_Hide() {}
  bool IsShowAd() const { return false; }
  bool IsInterstitial() const { return false; }
  void ShowInterstitial(const Action& endCall) {
    if (endCall) endCall();
  }

  AdMob_Manager adMob;

 private:
  void OnCreate() override { Instance = this; }
};
