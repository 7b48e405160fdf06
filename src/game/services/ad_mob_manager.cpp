/*
 * Moves each kind of ad through None, Loading, Ready and Show, and lets that state decide which
 * call may go ahead. Init has to succeed first, since Load does nothing until IsInit is set, and
 * Configure has to supply the unit ids. Load hands the service a listener of guarded handlers, and
 * their reports move the state on. Showing a full-screen ad parks the game's callbacks in members,
 * which the closing and reward reports run and empty. m_hasAd is kept apart from the state and
 * says whether the service has something to show, hide or destroy.
 */
#include "game/services/ad_mob_manager.h"

#include <algorithm>
#include <cctype>
#include <exception>

#include "engine/base/log.h"
#include "engine/engine.h"
#include "engine/host.h"
#include "engine/io/fields.h"
#include "engine/services/analytics.h"
#include "engine/services/services.h"
#include "game/core/game_manager.h"
#include "game/data/game_data.h"
#include "game/services/firebase_manager.h"

namespace {

// Banner heights are given on a reference screen this many units high.
constexpr float kReferenceScreenHeight = 1136;
constexpr float kMicrosPerUnit = 1000000;

Ads& Service() {
  return TheEngine().GetHost().GetServices().ads;
}
bool IsOnline() {
  return TheEngine().GetHost().IsNetworkReachable();
}

// With no game or no data loaded yet the music counts as on, so ads are not muted.
bool IsMusicOn() {
  const GameManager* game = GameManager::Instance.Get();
  return !game || !game->m_GameData || game->m_GameData->gameOption.Bg_Snd;
}

// The slot is emptied before the call runs, so an action runs at most once and may itself store a
// new one in the same slot. An empty slot does nothing.
void Run(Action& call) {
  if (Action once = std::exchange(call, {})) once();
}

}  // namespace

// The quoted names are the keys in the settings and differ from the members: "mediumRectangle"
// fills m_bannerAd_Bottom_Id.
void AdMob_Manager::Settings::Describe(Fields& field) {
  field("appId", App_Id);
  field("topBanner", m_bannerAd_Top_Id);
  field("mediumRectangle", m_bannerAd_Bottom_Id);
  field("interstitial", m_interstitialAd_Id);
  field("rewarded", m_rewardedVideoAd_Id);
}

AdMob_Manager::~AdMob_Manager() {
  *m_isAlive = false;
  for (int i = 0; i < kAdKindCount; ++i) {
    if (m_hasAd[i]) Service().Destroy(static_cast<AdKind>(i));
  }
}

// The settings are copied. Until this has run the unit ids are empty, and Load returns at once for
// every kind.
void AdMob_Manager::Configure(Component& owner, const Settings& settings) {
  m_owner = &owner;
  m_settings = settings;
}

std::string AdMob_Manager::TestDeviceId() {
  std::string device = Service().DeviceId();
  // The parameter is unsigned char because std::toupper is undefined for negative values, which a
  // plain char can hold.
  std::ranges::transform(device, device.begin(), [](unsigned char c) { return std::toupper(c); });
  return device;
}

// Returns a reference, so callers change the state by assigning to the result. Rewarded leaves the
// switch for the last return, which gives every path a value.
AdBase::AdState& AdMob_Manager::StateOf(AdKind kind) {
  switch (kind) {
    case AdKind::TopBanner: return m_bannerTopState;
    case AdKind::MediumRectangle: return m_bannerBottomState;
    case AdKind::Interstitial: return m_interstitialState;
    case AdKind::Rewarded: break;
  }
  return m_rewardedVideoState;
}

// ---- Start-up

void AdMob_Manager::Init(const Action& initCall) {
  // When offline this returns without running initCall and leaves bInitStart unset, so a later
  // call can try again.
  if (!IsOnline() || bInitStart || IsInit) return;
  if (GameManager::AdTest()) Service().SetTestDevices({TestDeviceId()});
  // The service is started only once consent has been asked for, so the mediation partners that
  // it brings along are told that the player has consented.
  bInitStart = true;
  // The weak pointer lets the answer be dropped if this object has gone by the time the service
  // has started.
  Service().Start([this, isAlive = std::weak_ptr(m_isAlive),
                   initCall](const std::vector<AdAdapterStatus>& adapters) {
    if (!isAlive.lock()) return;
    bInitStart = false;
    IsInit = true;
    for (const AdAdapterStatus& adapter : adapters) {
      Log::Info("AdMob-MobileAds.Initialize " + adapter.name + " : " +
                (adapter.isReady ? "Ready" : "NotReady"));
    }
    // IsInit is already true here, so initCall may load ads straight away.
    if (initCall) initCall();
    // Muting has no effect before IsInit is set, so the player's music option is applied now.
    SetApplicationMuted(!IsMusicOn());
  });
}

void AdMob_Manager::SetApplicationMuted(bool isMuted) {
  if (IsInit) Service().SetMuted(isMuted);
}

// ---- Loading

void AdMob_Manager::Load(AdKind kind, const std::string& unitId) {
  AdState& state = StateOf(kind);
  // None and Show pass this test. Show also marks a full-screen ad that has been used up, which is
  // how the next one gets loaded. An ad on its way or waiting is never requested twice.
  if (!IsInit || unitId.empty() || state == AdState::Loading || state == AdState::Ready) return;
  // An ad left from an earlier load, such as an interstitial already shown, is given up before its
  // replacement is requested.
  if (m_hasAd[static_cast<int>(kind)]) Service().Destroy(kind);
  // Set before the service is called, so that a report arriving during that call is not
  // overwritten with Loading.
  state = AdState::Loading;
  // True from the request on, not from its success, so a banner can be asked to show while it is
  // still loading.
  m_hasAd[static_cast<int>(kind)] = true;

  AdListener listener;
  const bool isBanner = kind == AdKind::TopBanner || kind == AdKind::MediumRectangle;
  if (isBanner) {
    // The service's reports do not name the ad, so each closure carries its kind along. A
    // full-screen ad has no use for the height and ignores it.
    listener.loaded = [kind, load = Guard(&AdMob_Manager::BannerAdLoaded)](float height) {
      load(kind, height);
    };
    listener.failedToLoad = [kind, fail = Guard(&AdMob_Manager::BannerAdFailedToLoad)](
                                const std::string& error) { fail(kind, error); };
  } else {
    listener.loaded = [kind, load = Guard(&AdMob_Manager::FullScreenAdLoaded)](float) {
      load(kind);
    };
    listener.failedToLoad = [kind, fail = Guard(&AdMob_Manager::FullScreenAdFailedToLoad)](
                                const std::string& error) { fail(kind, error); };
  }
  if (kind == AdKind::Interstitial) {
    listener.closed = Guard(&AdMob_Manager::InterstitialAdAdClosed);
    // An ad that could not be shown counts as closed, so the game's waiting callback still runs.
    // The handler is copied because the listener is moved away below.
    listener.failedToShow = [closed = listener.closed](const std::string&) { closed(); };
  }
  if (kind == AdKind::Rewarded) {
    listener.earnedReward = Guard(&AdMob_Manager::RewardedVideoAdRewarded);
    listener.closed = Guard(&AdMob_Manager::RewardedVideoAdAdClosed);
    // Takes the closing path too: the close callback runs, and the reward is dropped.
    listener.failedToShow = [closed = listener.closed](const std::string&) { closed(); };
  }
  listener.paid = Guard(&AdMob_Manager::AdPaidEventLog);
  Service().Load(kind, unitId, std::move(listener));
}

void AdMob_Manager::LoadTopBanner() {
  Load(AdKind::TopBanner, m_settings.m_bannerAd_Top_Id);
}
void AdMob_Manager::LoadBottomBanner() {
  Load(AdKind::MediumRectangle, m_settings.m_bannerAd_Bottom_Id);
}
void AdMob_Manager::LoadInterstitial() {
  Load(AdKind::Interstitial, m_settings.m_interstitialAd_Id);
}
void AdMob_Manager::LoadRewardedVideo() {
  Load(AdKind::Rewarded, m_settings.m_rewardedVideoAd_Id);
}

void AdMob_Manager::LoadBanner() {
  LoadTopBanner();
  LoadBottomBanner();
}

// The height is kept in pixels and converted to reference units each time it is asked for.
void AdMob_Manager::BannerAdLoaded(AdKind kind, float heightInPixels) {
  StateOf(kind) = AdState::Ready;
  (kind == AdKind::TopBanner ? m_topHeightInPixels : m_bottomHeightInPixels) = heightInPixels;
}

// None allows a later Load to try again, and the zero height stops the layout from leaving room
// for an absent banner.
void AdMob_Manager::BannerAdFailedToLoad(AdKind kind, const std::string& error) {
  const bool isTop = kind == AdKind::TopBanner;
  Log::Warning((isTop ? "AdMob-Top Banner view failed to load an ad with error : "
                      : "AdMob-Bottom Banner view failed to load an ad with error : ") +
               error);
  StateOf(kind) = AdState::None;
  (isTop ? m_topHeightInPixels : m_bottomHeightInPixels) = 0;
}

void AdMob_Manager::FullScreenAdLoaded(AdKind kind) {
  StateOf(kind) = AdState::Ready;
}

// Nothing retries here. Back at None, the ad waits for the game to call its load method again.
void AdMob_Manager::FullScreenAdFailedToLoad(AdKind kind, const std::string& error) {
  Log::Warning((kind == AdKind::Interstitial
                    ? "AdMob-interstitial ad failed to load an ad with error : "
                    : "AdMob-Rewarded ad failed to load an ad with error : ") +
               error);
  StateOf(kind) = AdState::None;
}

// ---- Banners

float AdMob_Manager::Banner_Height() const {
  if (!m_hasAd[static_cast<int>(AdKind::TopBanner)]) return 0;
  // Scales pixels to reference units: on a screen 2272 pixels high the factor is 1136 / 2272 =
  // 0.5, so a banner of 100 pixels gives 50. Before the first load report the height is 0.
  return m_topHeightInPixels * (kReferenceScreenHeight / TheEngine().GetHost().ScreenSize().y);
}

float AdMob_Manager::Banner_Medium_Height() const {
  if (!m_hasAd[static_cast<int>(AdKind::MediumRectangle)]) return 0;
  return m_bottomHeightInPixels * (kReferenceScreenHeight / TheEngine().GetHost().ScreenSize().y);
}

// Asks only that a banner has been requested, not that it is Ready. False means there is nothing
// to show.
bool AdMob_Manager::ShowBanner(AdKind kind) {
  if (!m_hasAd[static_cast<int>(kind)]) return false;
  StateOf(kind) = AdState::Show;
  Service().SetBannerVisible(kind, true);
  return true;
}

void AdMob_Manager::HideBanner(AdKind kind) {
  if (m_hasAd[static_cast<int>(kind)]) {
    Service().SetBannerVisible(kind, false);
    if (StateOf(kind) == AdState::Show) {
      // The hidden banner is kept and can be shown again without a new request.
      StateOf(kind) = AdState::Ready;
      return;
    }
  }
  // Reached when the banner was not on show, so hiding doubles as a retry: after a failed load the
  // state is None and a new request goes out, while Load ignores the call if the banner is Loading
  // or Ready.
  kind == AdKind::TopBanner ? LoadTopBanner() : LoadBottomBanner();
}

bool AdMob_Manager::Banner_Top_Show() {
  return ShowBanner(AdKind::TopBanner);
}
bool AdMob_Manager::Banner_Bottom_Show() {
  return ShowBanner(AdKind::MediumRectangle);
}
void AdMob_Manager::Banner_Top_Hide() {
  HideBanner(AdKind::TopBanner);
}
void AdMob_Manager::Banner_Bottom_Hide() {
  HideBanner(AdKind::MediumRectangle);
}

void AdMob_Manager::BannerDestory() {
  for (const AdKind kind : {AdKind::TopBanner, AdKind::MediumRectangle}) {
    // Clearing the flag in the same step makes a second call harmless, and both height methods
    // return 0 from then on.
    if (std::exchange(m_hasAd[static_cast<int>(kind)], false)) Service().Destroy(kind);
  }
}

// ---- Full-screen ads

bool AdMob_Manager::IsShowable(AdKind kind) const {
  AdState state = kind == AdKind::Interstitial ? m_interstitialState : m_rewardedVideoState;
  // Our own state is not enough: the service has the last word on whether the ad can be shown now.
  return state == AdState::Ready && m_hasAd[static_cast<int>(kind)] && Service().CanShow(kind);
}

bool AdMob_Manager::IsAdInterstitialReady() const {
  return IsShowable(AdKind::Interstitial);
}
bool AdMob_Manager::IsAdRewardedReady() const {
  return IsShowable(AdKind::Rewarded);
}

bool AdMob_Manager::ShowInterstitial(const Action& interstitialCall) {
  if (!IsAdInterstitialReady()) return false;
  // Stored before Show, so it is in place even if the service reports during the call. True means
  // only that the ad was handed over; the callback tells of its end.
  m_interstitialCall = interstitialCall;
  try {
    Service().Show(AdKind::Interstitial);
  } catch (const std::exception&) {
    return false;
  }
  return true;
}

bool AdMob_Manager::ShowRewardedVideo(const Action& rewardSucceedCall,
                                      const Action& rewardCloseCall) {
  if (!IsAdRewardedReady()) return false;
  // Both callbacks are in place before Show. The first runs when the reward is earned, the second
  // when the ad has closed or failed to show.
  m_rewardSucceedCall = rewardSucceedCall;
  m_rewardCloseCall = rewardCloseCall;
  try {
    Service().Show(AdKind::Rewarded);
  } catch (const std::exception&) {
    return false;
  }
  return true;
}

void AdMob_Manager::InterstitialAdAdClosed() {
  // Marks the ad as used up before the callback runs. Were it still Ready, a callback that loads
  // the next interstitial would be turned away by Load.
  m_interstitialState = AdState::Show;
  Run(m_interstitialCall);
}

// Runs on the service's reward report, without waiting for the ad to close.
void AdMob_Manager::RewardedVideoAdRewarded() {
  m_rewardedVideoState = AdState::Show;
  Run(m_rewardSucceedCall);
}

void AdMob_Manager::RewardedVideoAdAdClosed() {
  m_rewardedVideoState = AdState::Show;
  // A reward not earned by now is forfeited, so its callback cannot run for a later ad.
  m_rewardSucceedCall = {};
  Run(m_rewardCloseCall);
}

void AdMob_Manager::AdPaidEventLog(const AdPaidValue& value, const AdResponse& response) {
  if (!response.hasResponse) return;
  // The service counts in millionths of a currency unit: 2500000 micros become 2.5.
  const float amount = static_cast<float>(value.valueMicros) / kMicrosPerUnit;
  TheEngine().GetHost().GetServices().attribution.TrackAdRevenue(
      {.source = "Admob",
       .currencyCode = value.currencyCode,
       .amount = amount,
       .networkName = response.adapterClassName});
}
