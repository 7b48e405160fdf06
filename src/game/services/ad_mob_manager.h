// Drives the host's advertising service: keeps one load state for each kind of ad, loads, shows and
// hides them, holds the callbacks of a full-screen ad until the service reports the outcome, and
// passes what each ad earned on to attribution. It also asks for the player's consent, once per
// launch, before the service starts.
#pragma once

#include <array>
#include <memory>
#include <string>

#include "engine/scene/component.h"
#include "engine/scene/routine.h"
#include "engine/services/ads.h"
#include "game/services/ad_base.h"

class Fields;

class AdMob_Manager : public AdBase {
 public:
  // The section "ads" of the settings: the advertising account's identifiers. An empty unit
  // turns that kind of ad off.
  struct Settings {
    void Describe(Fields& field);

    std::string App_Id;
    std::string m_bannerAd_Top_Id;
    std::string m_bannerAd_Bottom_Id;
    std::string m_interstitialAd_Id;
    std::string m_rewardedVideoAd_Id;
  };

  ~AdMob_Manager() override;

  // `owner` runs the driver's routines.
  void Configure(Component& owner, const Settings& settings);

  float Banner_Height() const override;
  float Banner_Medium_Height() const override;
  AdState RewardedState() const override { return m_rewardedVideoState; }
  AdState InterstitialState() const override { return m_interstitialState; }
  AdState TopBannerState() const override { return m_bannerTopState; }
  AdState BottomBannerState() const override { return m_bannerBottomState; }
  bool IsAdRewardedReady() const override;
  bool IsAdInterstitialReady() const override;
  void Init(const Action& initCall) override;
  void LoadInterstitial() override;
  bool ShowInterstitial(const Action& interstitialCall) override;
  void LoadRewardedVideo() override;
  bool ShowRewardedVideo(const Action& rewardSucceedCall, const Action& rewardCloseCall) override;
  void LoadBanner() override;
  void BannerDestory() override;
  bool Banner_Top_Show() override;
  bool Banner_Bottom_Show() override;
  void Banner_Top_Hide() override;
  void Banner_Bottom_Hide() override;

  void LoadTopBanner();
  void LoadBottomBanner();
  // Silences the advertisements' own sound; nothing before the service has started.
  void SetApplicationMuted(bool isMuted);

  // Calls back once, whatever the outcome; never when the player quits from the consent window.
  void Consent(const Action& ConsentEndCall);
  // Two ticks later, the game's own window that asks again.
  void ShowConsentWindow();
  // That window's button: the service's privacy options form.
  void ConsentFormShow();

 private:
  AdState& StateOf(AdKind kind);
  bool IsShowable(AdKind kind) const;
  // This device as a test device, in upper case.
  static std::string TestDeviceId();
  // Wraps a report, so that it is dropped once the driver is gone.
  template <class... Args>
  std::function<void(Args...)> Guard(void (AdMob_Manager::*handler)(Args...)) {
    return [this, isAlive = std::weak_ptr(m_isAlive), handler](Args... args) {
      if (isAlive.lock()) (this->*handler)(args...);
    };
  }
  void Load(AdKind kind, const std::string& unitId);
  bool ShowBanner(AdKind kind);
  void HideBanner(AdKind kind);

  void BannerAdLoaded(AdKind kind, float heightInPixels);
  void BannerAdFailedToLoad(AdKind kind, const std::string& error);
  void FullScreenAdLoaded(AdKind kind);
  void FullScreenAdFailedToLoad(AdKind kind, const std::string& error);
  void InterstitialAdAdClosed();
  void RewardedVideoAdRewarded();
  void RewardedVideoAdAdClosed();
  void AdPaidEventLog(const AdPaidValue& value, const AdResponse& response);

  void OnConsentInfoUpdated(const std::string& error);
  void OnConsentForm(const std::string& error);
  void OnPrivacyOptions(const std::string& error);
  void EndConsent();
  Routine Co_ShowConsentWindow();

  Settings m_settings;
  Handle<Component> m_owner;
  AdState m_bannerTopState = AdState::None;
  AdState m_bannerBottomState = AdState::None;
  AdState m_interstitialState = AdState::None;
  AdState m_rewardedVideoState = AdState::None;
  // Whether the service holds a view or ad of that kind, by AdKind.
  std::array<bool, kAdKindCount> m_hasAd{};
  Action m_interstitialCall;
  Action m_rewardSucceedCall;
  Action m_rewardCloseCall;
  float m_topHeightInPixels = 0;
  float m_bottomHeightInPixels = 0;
  Action m_ConsentEndCall;
  bool bInitStart = false;
  std::shared_ptr<bool> m_isAlive = std::make_shared<bool>(true);
};
