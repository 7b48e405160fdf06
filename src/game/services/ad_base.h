// What the advertising layer asks of a driver for an advertising service: the load state of each
// kind of ad, and loading, showing and hiding them.
#pragma once

#include "engine/base/action.h"

class AdBase {
 public:
  enum class AdState {
    None,     // nothing loaded, as at first and after a failed load
    Loading,  // a load is under way
    Ready,    // loaded and not on screen
    Show,     // a banner on screen, or a full-screen ad that has been used; it may load again
  };

  virtual ~AdBase() = default;

  bool IsInit = false;

  bool IsBannerTopReady() const { return TopBannerState() == AdState::Ready; }
  bool IsBannerBottomReady() const { return BottomBannerState() == AdState::Ready; }

  // In units of a reference screen 1136 high; 0 without a banner.
  virtual float Banner_Height() const = 0;
  virtual float Banner_Medium_Height() const = 0;
  virtual AdState RewardedState() const = 0;
  virtual AdState InterstitialState() const = 0;
  virtual AdState TopBannerState() const = 0;
  virtual AdState BottomBannerState() const = 0;
  virtual bool IsAdRewardedReady() const = 0;
  virtual bool IsAdInterstitialReady() const = 0;
  // Calls back once the service has started; never when it cannot start now.
  virtual void Init(const Action& initCall) = 0;
  virtual void LoadInterstitial() = 0;
  // True when the ad went up; the call then runs once, when it has gone.
  virtual bool ShowInterstitial(const Action& interstitialCall) = 0;
  virtual void LoadRewardedVideo() = 0;
  // True when the ad went up; then the first call runs when the reward is earned, and the second
  // when the ad has gone.
  virtual bool ShowRewardedVideo(const Action& rewardSucceedCall,
                                 const Action& rewardCloseCall) = 0;
  virtual void LoadBanner() = 0;
  virtual void BannerDestory() = 0;
  virtual bool Banner_Top_Show() = 0;
  virtual bool Banner_Bottom_Show() = 0;
  virtual void Banner_Top_Hide() = 0;
  virtual void Banner_Bottom_Hide() = 0;
};
