// The advertising layer that windows, the in-game display and the return from the background use:
// it decides whether an interstitial may be shown, keeps out a second full-screen ad while one is
// up, and runs the callers' callbacks a tick after the game is back in the foreground.
#pragma once

#include <string_view>

#include "engine/base/signal.h"
#include "engine/scene/component.h"
#include "engine/scene/routine.h"
#include "game/services/ad_mob_manager.h"

class AdManager : public Component {
 public:
  // Interstitials only from this many stages cleared.
  static constexpr int kInterstitialFirstStage = 10;

  static inline Handle<AdManager> Instance;
  // After every interstitial has closed and its caller's callback has run.
  static inline Signal<> ShowInterstitialEndCall;
  // After every rewarded ad has closed.
  static inline Signal<> ShowRewardEndCall;

  // For callers that may run with no advertising layer in the scene.
  static bool IsAdOnScreen() { return Instance && Instance->IsShowAd(); }
  static bool IsRewardedAdReady() { return Instance && Instance->IsAdRewardedReady(); }

  // Starts the service when it has not started yet, and then loads every kind of ad.
  void Init();
  bool IsInit() const { return adMob.IsInit; }
  bool IsShowAd() const { return m_isShowAd; }

  bool IsAdRewardedReady() const { return adMob.IsAdRewardedReady(); }
  bool IsAdInterstitialReady() const { return adMob.IsAdInterstitialReady(); }
  bool IsBannerTopReady() const { return adMob.IsBannerTopReady(); }
  bool IsBannerBottomReady() const { return adMob.IsBannerBottomReady(); }
  float Banner_Height() const;
  float Banner_Medium_Height() const;
  bool Banner_Top_Show();
  bool Banner_Bottom_Show();
  void Banner_Top_Hide() { adMob.Banner_Top_Hide(); }
  void Banner_Bottom_Hide() { adMob.Banner_Bottom_Hide(); }
  void LoadBanner() { adMob.LoadBanner(); }
  void BannerDestory() { adMob.BannerDestory(); }
  void LoadInterstitial();
  void LoadRewardedVideo();

  // The gate: ready, not ad-free, enough stages cleared and long enough since the last one.
  bool IsInterstitial() const;
  // The call runs after the interstitial, or at once (a tick later) when none could be shown;
  // never when one is already up.
  void ShowInterstitial(const Action& interstitialCall);
  // `rewardSucceedCall` runs once, only when the ad has been watched to its end.
  void ShowRewardedVideo(std::string_view log, const Action& rewardSucceedCall);
  void Consent(const Action& endCall) { adMob.Consent(endCall); }

  AdMob_Manager adMob;

 private:
  void OnCreate() override;
  Routine TaskLoadAds();
  Routine Task_InterstitialCall(Action interstitialCall);
  Routine Task_RewardSucceedCall(Action rewardSucceedCall);
  Routine Task_RewardCloseCall();
  // Until the game is in the foreground, and a tick more.
  Routine WaitForForeground();
  void ShowRewardedVideoLog(std::string_view log);

  bool m_isShowAd = false;
  bool isPaused = false;
  int InitTotalCount = 0;
  int InitCount = 0;
};
