/*
 * Drives the ad manager inside a running game against a scripted local ad service. A test sets the
 * service's behaviour, launches, steps frames until a state is reached, shows an ad, closes it
 * through the service and counts the callbacks. Outcomes are read some frames after the close,
 * because the manager passes them on later than the service reports them. Behaviour that start-up
 * should meet has to be scripted before the launch.
 */
#include "game/services/ad_manager.h"

#include "engine/base/log.h"
#include "engine/text/text.h"
#include "game/core/game_manager.h"
#include "game/core/time_manager.h"
#include "game/data/game_data.h"
#include "game/ui/map/stage_item_manager.h"
#include "support/game_test.h"

namespace {

using AdState = AdBase::AdState;

class AdManagerTest : public GameTest {
 protected:
  // A player on the map, online, with every kind of ad loaded.
  void LaunchOnline() {
    host.isNetworkReachable = true;
    Launch();
    // Waits for the two full-screen kinds only. A test that needs banners waits for them itself.
    StepUntil([] { return Ads().IsAdRewardedReady() && Ads().IsAdInterstitialReady(); });
  }

  // A used ad stays in Show until it is loaded again.
  static bool IsLoadedAgain(AdState state) {
    // Either state will do, because the new load may already have ended by the frame in which a
    // test looks.
    return state == AdState::Loading || state == AdState::Ready;
  }

  static AdManager& Ads() { return *AdManager::Instance; }
  LocalAds& Service() { return host.services.ads; }

  // Shows a rewarded ad and closes it after `seconds`; how often the reward came.
  int WatchRewarded(float seconds) {
    int rewards = 0;
    // The callback refers to the local counter, so it has to run before this method returns.
    Ads().ShowRewardedVideo("Shop", [&] { ++rewards; });
    EXPECT_TRUE(Ads().IsShowAd());
    StepSeconds(seconds);
    Service().CloseFullScreen();
    StepUntil([] { return !Ads().IsShowAd(); });
    // Leaves room for a reward that is passed on after the ad counts as closed. Without these
    // steps it would be missed, or would reach a counter that is gone.
    Step(2);
    return rewards;
  }
};

TEST_F(AdManagerTest, OfflineNothingStartsAndEveryTestIsFalse) {
  Launch();
  Ads().Init();
  StepSeconds(1);
  EXPECT_FALSE(Ads().IsInit());
  EXPECT_FALSE(Ads().IsAdRewardedReady());
  EXPECT_FALSE(Ads().Banner_Top_Show());
  int closes = 0;
  // The caller is still called back once with no ad to show, so game flow that goes on in the
  // callback does not hang offline.
  Ads().ShowInterstitial([&] { ++closes; });
  StepSeconds(1);
  EXPECT_EQ(closes, 1);
}

TEST_F(AdManagerTest, TheStartUpReachesTheGameWhateverTheServiceDoes) {
  const struct {
    const char* name;
    std::function<void(LocalAds&)> script;
  } cases[] = {
      {"never starts", [](LocalAds& ads) { ads.stallsStart = true; }},
      {"never loads", [](LocalAds& ads) { ads.stallsLoads = true; }},
      {"fails every load", [](LocalAds& ads) { ads.loadError = "no fill"; }},
  };
  host.isNetworkReachable = true;
  for (const auto& each : cases) {
    SCOPED_TRACE(each.name);
    // A new service for each row, so that the behaviour set by the row before does not carry over.
    Service() = LocalAds();
    each.script(Service());
    Launch();
    StepSeconds(1);
    EXPECT_FALSE(Ads().IsAdRewardedReady());
  }
}

TEST_F(AdManagerTest, ARewardComesOnceAndOnlyWhenTheCountdownHasRunOut) {
  LaunchOnline();
  EXPECT_EQ(WatchRewarded(LocalAds::kCountdownSeconds - 1), 0);
  // An ad closed too early earns nothing but is used up all the same, so it has to load again.
  EXPECT_TRUE(IsLoadedAgain(Ads().adMob.RewardedState()));

  StepUntil([] { return Ads().IsAdRewardedReady(); });
  EXPECT_EQ(WatchRewarded(LocalAds::kCountdownSeconds + 1), 1);
  StepSeconds(1);
  EXPECT_TRUE(Ads().IsAdRewardedReady());
}

TEST_F(AdManagerTest, TheCardCountsDownAndItsCloseButtonEndsIt) {
  LaunchOnline();
  int rewards = 0;
  Ads().ShowRewardedVideo("Shop", [&] { ++rewards; });
  Step();
  const auto& countdown = *At("Canvas/Ads/Full/Panel/Countdown").GetComponent<Text>();
  // The label shows whole seconds left and turns empty once the reward is earned.
  EXPECT_EQ(countdown.GetText(), "3");
  StepSeconds(LocalAds::kCountdownSeconds);
  EXPECT_EQ(countdown.GetText(), "");
  // Closes through the button on the card, where the other tests close through the service
  // directly.
  finger->Tap(At("Canvas/Ads/Full/Panel/Close"));
  StepUntil([] { return !Ads().IsShowAd(); });
  Step();
  EXPECT_EQ(rewards, 1);
  EXPECT_FALSE(At("Canvas/Ads/Full").IsActive());
}

TEST_F(AdManagerTest, ASecondShowWhileOneIsUpIsDropped) {
  LaunchOnline();
  // The amounts tell the callers apart: a final 1 means that the first ran exactly once, while 11
  // or 101 would show that a dropped one ran too.
  int calls = 0;
  Ads().ShowInterstitial([&] { ++calls; });
  Ads().ShowInterstitial([&] { calls += 10; });
  // The other kind is dropped as well, so one full-screen ad blocks both.
  Ads().ShowRewardedVideo("Shop", [&] { calls += 100; });
  Service().CloseFullScreen();
  StepUntil([] { return !Ads().IsShowAd(); });
  Step();
  EXPECT_EQ(calls, 1);
}

TEST_F(AdManagerTest, TheCallerHearsOfAnAdClosedInTheBackgroundOnlyOnceBackAndATickLater) {
  LaunchOnline();
  int calls = 0;
  Ads().ShowInterstitial([&] { ++calls; });
  // While the game is paused the close is only noted: a whole second of ticks neither calls the
  // caller nor ends IsShowAd.
  engine->paused.Emit(true);
  Service().CloseFullScreen();
  StepSeconds(1);
  EXPECT_EQ(calls, 0);
  EXPECT_TRUE(Ads().IsShowAd());
  engine->paused.Emit(false);
  // The first tick after the return must still be silent; the second delivers the call.
  Step();
  EXPECT_EQ(calls, 0);
  Step();
  EXPECT_EQ(calls, 1);
  EXPECT_FALSE(Ads().IsShowAd());
  EXPECT_TRUE(IsLoadedAgain(Ads().adMob.InterstitialState()));
}

TEST_F(AdManagerTest, AFailingCallbackIsLoggedAndTheAdStillLoadsAgain) {
  LaunchOnline();
  const Log::Capture log;
  int ends = 0;
  AdManager::ShowInterstitialEndCall.Connect(*TimeManager::Instance, [&] { ++ends; });
  // The exception may stop neither the reload nor the end signal, and its text has to reach the
  // log; the checks below cover all three.
  Ads().ShowInterstitial([] { throw std::runtime_error("broken window"); });
  Service().CloseFullScreen();
  StepUntil([] { return !Ads().IsShowAd(); });
  Step();
  EXPECT_TRUE(IsLoadedAgain(Ads().adMob.InterstitialState()));
  EXPECT_EQ(ends, 1);
  EXPECT_THAT(log.Lines(), testing::Contains(testing::HasSubstr("broken window")));
}

TEST_F(AdManagerTest, TheInterstitialGate) {
  LaunchOnline();
  StageItemManager& map = *StageItemManager::Instance;
  GameData& save = *GameManager::Instance->m_GameData;

  // Stage 10 with no ad-free option and a willing service leaves time as the only closed
  // condition. Below, one condition at a time is broken and put back before the next, so each
  // refusal has a single cause.
  map.CompleteStage = 10;
  TimeManager::Instance->SetAdTime();
  // The limit is strict: 120 s is still too soon, and one more second opens the gate.
  StepSeconds(120);
  EXPECT_FALSE(Ads().IsInterstitial()) << "exactly 120 s after the last";
  StepSeconds(1);
  EXPECT_TRUE(Ads().IsInterstitial());

  map.CompleteStage = 9;
  EXPECT_FALSE(Ads().IsInterstitial()) << "9 stages cleared";
  map.CompleteStage = 10;
  save.gameOption.AdsFree = true;
  EXPECT_FALSE(Ads().IsInterstitial()) << "ad-free";
  save.gameOption.AdsFree = false;
  Service().refusesShow = true;
  EXPECT_FALSE(Ads().IsInterstitial()) << "the service cannot show it";
}

TEST_F(AdManagerTest, AFailedShowStillRunsTheInterstitialsCallerButGrantsNoReward) {
  LaunchOnline();
  Service().showError = "no window";
  int interstitials = 0;
  int rewards = 0;
  Ads().ShowInterstitial([&] { ++interstitials; });
  StepUntil([] { return !Ads().IsShowAd(); });
  Ads().ShowRewardedVideo("Shop", [&] { ++rewards; });
  // Steps past the whole countdown, so that a reward granted by mistake would have arrived before
  // the count is read.
  StepSeconds(LocalAds::kCountdownSeconds + 1);
  EXPECT_EQ(interstitials, 1);
  EXPECT_EQ(rewards, 0);
  EXPECT_FALSE(Ads().IsShowAd());
}

TEST_F(AdManagerTest, BannersShowOnlyWhenLoadedAndAFailedOneLoadsAgainWhenHidden) {
  host.isNetworkReachable = true;
  Service().loadError = "no fill";
  Launch();
  StepSeconds(1);
  AdMob_Manager& driver = Ads().adMob;
  // A failed load ends in None and does not retry by itself.
  EXPECT_EQ(driver.TopBannerState(), AdState::None);
  EXPECT_FALSE(Ads().Banner_Top_Show());
  EXPECT_EQ(Ads().Banner_Height(), 0);

  Service().loadError.clear();
  // Hiding is what starts the new load here, and the state changes within the call. The height
  // stays 0 until that load is done.
  Ads().Banner_Top_Hide();
  EXPECT_EQ(driver.TopBannerState(), AdState::Loading);
  EXPECT_EQ(Ads().Banner_Height(), 0);
  StepUntil([&] { return driver.TopBannerState() == AdState::Ready; });

  EXPECT_TRUE(Ads().Banner_Top_Show());
  EXPECT_EQ(Service().Cards().size(), 1u);
  Ads().Banner_Top_Hide();
  // Hiding a loaded banner removes its card but keeps it loaded, and its height is still reported.
  EXPECT_EQ(driver.TopBannerState(), AdState::Ready);
  EXPECT_TRUE(Service().Cards().empty());
  const float screenHeight = static_cast<float>(host.screenSize.y);
  // Pixels are scaled by 1136 over the screen height: a screen 2272 pixels high would give a
  // factor of 0.5. The cast to float keeps the division from being cut to a whole number.
  EXPECT_FLOAT_EQ(Ads().Banner_Height(), LocalAds::kTopBannerPixels * (1136 / screenHeight));
}

TEST_F(AdManagerTest, AfterTheBannersAreDestroyedNoneComesBack) {
  LaunchOnline();
  StepUntil([] { return Ads().IsBannerTopReady() && Ads().IsBannerBottomReady(); });
  Ads().BannerDestory();
  EXPECT_EQ(Ads().Banner_Medium_Height(), 0);
  EXPECT_FALSE(Ads().Banner_Bottom_Show());
  // Init and Hide could each start a load, as hiding does after a failed one, so both are tried
  // before looking for cards.
  Ads().Init();
  Ads().Banner_Top_Hide();
  StepSeconds(1);
  Ads().Banner_Top_Show();
  EXPECT_FALSE(Ads().adMob.Banner_Top_Show());
  EXPECT_TRUE(Service().Cards().empty());
}

TEST_F(AdManagerTest, AnEmptyUnitTurnsThatKindOff) {
  // Launched before the network is reachable, so the units are replaced before Init starts any
  // loading.
  Launch();
  AdMob_Manager::Settings units{.App_Id = "app",
                                .m_bannerAd_Top_Id = "top",
                                .m_bannerAd_Bottom_Id = "",
                                .m_interstitialAd_Id = "interstitial",
                                .m_rewardedVideoAd_Id = ""};
  Ads().adMob.Configure(Ads(), units);
  host.isNetworkReachable = true;
  Ads().Init();
  StepUntil([] { return Ads().IsAdInterstitialReady() && Ads().IsBannerTopReady(); });
  // Explicit requests for the two kinds with empty units must leave them at None, not just the
  // loads that Init starts.
  Ads().LoadRewardedVideo();
  Ads().Banner_Bottom_Hide();
  StepSeconds(1);
  EXPECT_EQ(Ads().adMob.RewardedState(), AdState::None);
  EXPECT_EQ(Ads().adMob.BottomBannerState(), AdState::None);
}

}  // namespace
