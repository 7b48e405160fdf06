// Decides when advertisements are shown.
#pragma once

#include <string_view>

#include "engine/base/signal.h"
#include "engine/scene/component.h"
#include "game/services/ad_mob_manager.h"

class AdManager : public Component {
 public:
  static inline Handle<AdManager> Instance;
  // After every interstitial has closed.
  static inline Signal<> ShowInterstitialEndCall;

  void Init() {}
  void Banner_Top_Show() {}
  void Banner_Top_Hide() {}
  bool IsShowAd() const { return false; }
  bool IsInterstitial() const { return false; }
  void ShowInterstitial(const Action& endCall) {
    if (endCall) endCall();
  }
  // A rewarded ad calls `onReward` once it has been watched to its end, and not at all otherwise.
  bool IsAdRewardedReady() const { return false; }
  void ShowRewardedAd(std::string_view /*placement*/, const Action& /*onReward*/) {}
  void LoadRewardedVideo() {}
  // The bottom banner stays away from a player who has bought that.
  void Banner_Bottom_Show() {}
  void Banner_Bottom_Hide() {}
  // Both banners, for a player who has bought the game free of advertisements.
  void BannerDestory() {}

  AdMob_Manager adMob;

 private:
  void OnCreate() override { Instance = this; }
};
