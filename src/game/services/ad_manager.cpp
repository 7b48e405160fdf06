/*
 * Puts the game's rules around one ad driver, adMob. Init starts the driver if needed, and loading
 * follows two frames later. A full-screen ad that goes up raises m_isShowAd, which turns away
 * further requests until the closing routine, started from the driver's callback, has waited for
 * the foreground and lowers it. That routine also asks for the next ad and emits the end signal.
 * When no ad could go up, the same closing path runs, so callers see one sequence either way.
 */
#include "game/services/ad_manager.h"

#include <exception>

#include "engine/base/log.h"
#include "engine/engine.h"
#include "engine/io/resources.h"
#include "engine/io/settings.h"
#include "engine/scene/scene_object.h"
#include "game/core/game_manager.h"
#include "game/core/time_manager.h"
#include "game/data/game_data.h"
#include "game/match/match_manager.h"
#include "game/services/firebase_manager.h"
#include "game/ui/map/stage_item_manager.h"

namespace {

// An error in a caller's callback is the caller's: it is logged, and the ad goes on as usual.
void RunCallerCall(const Action& call) {
  // An empty call is allowed. Without the catch below, an exception would leave the closing
  // routine before it loads the next ad.
  if (!call) return;
  try {
    call();
  } catch (const std::exception& error) {
    Log::Error(std::string("AdManager callback failed: ") + error.what());
  }
}

}  // namespace

void AdManager::OnCreate() {
  Instance = this;
  Resources& resources = TheEngine().GetResources();
  adMob.Configure(*this, resources.Shared<Settings>().Section<AdMob_Manager::Settings>("ads"));
  TheEngine().paused.Connect(*this, [this](bool isInBackground) { isPaused = isInBackground; });
}

void AdManager::Init() {
  InitTotalCount = 0;
  InitCount = 0;
  // A driver that has started goes straight to loading; otherwise loading waits for its callback,
  // which holds a handle so that a manager gone by then is skipped.
  if (adMob.IsInit) {
    StartRoutine(TaskLoadAds());
  } else {
    adMob.Init([self = Handle(this)] {
      if (self) self->StartRoutine(self->TaskLoadAds());
    });
  }
}

Routine AdManager::TaskLoadAds() {
  co_await NextFrame();
  co_await NextFrame();
  adMob.LoadBanner();
  LoadInterstitial();
  LoadRewardedVideo();
}

float AdManager::Banner_Height() const {
  const auto state = adMob.TopBannerState();
  // A loaded banner counts before it is on screen, so its height is known early; None and Loading
  // give 0.
  const bool isUp = state == AdBase::AdState::Ready || state == AdBase::AdState::Show;
  return isUp ? adMob.Banner_Height() : 0;
}

float AdManager::Banner_Medium_Height() const {
  const auto state = adMob.BottomBannerState();
  const bool isUp = state == AdBase::AdState::Ready || state == AdBase::AdState::Show;
  return isUp ? adMob.Banner_Medium_Height() : 0;
}

bool AdManager::Banner_Top_Show() {
  // A banner already on screen is in Show, not Ready, so asking again returns false.
  if (adMob.TopBannerState() != AdBase::AdState::Ready) return false;
  adMob.Banner_Top_Show();
  return true;
}

bool AdManager::Banner_Bottom_Show() {
  if (adMob.BottomBannerState() != AdBase::AdState::Ready) return false;
  return adMob.Banner_Bottom_Show();
}

void AdManager::LoadInterstitial() {
  if (!adMob.IsAdInterstitialReady()) adMob.LoadInterstitial();
}

void AdManager::LoadRewardedVideo() {
  if (!adMob.IsAdRewardedReady()) adMob.LoadRewardedVideo();
}

bool AdManager::IsInterstitial() const {
  // Absent objects count differently: without game data the ad-free test is skipped, but without a
  // map or a time manager the answer is no. Nine cleared stages refuse, ten pass.
  if (!adMob.IsAdInterstitialReady()) return false;
  const GameManager* game = GameManager::Instance.Get();
  if (game && game->m_GameData && game->m_GameData->IsAdFree()) return false;
  const StageItemManager* map = StageItemManager::Instance.Get();
  if (!map || map->CompleteStage < kInterstitialFirstStage) return false;
  return TimeManager::Instance && TimeManager::Instance->IsAdTime();
}

// ---- Interstitials

void AdManager::ShowInterstitial(const Action& interstitialCall) {
  if (m_isShowAd) return;
  const Action wrapper = [self = Handle(this), interstitialCall] {
    if (self && self->Object().IsActive()) {
      self->StartRoutine(self->Task_InterstitialCall(interstitialCall));
    }
  };
  // Stays false when the driver throws, so an exception counts as an ad that was not shown and the
  // caller's callback still gets its turn.
  bool isShown = false;
  try {
    isShown = adMob.ShowInterstitial(wrapper);
  } catch (const std::exception&) {
  }
  if (isShown) {
    // Even if the driver runs the wrapper within its call, the routine waits at least one frame,
    // so the flag is lowered after it is raised here.
    m_isShowAd = true;
  } else {
    wrapper();
  }
}

Routine AdManager::WaitForForeground() {
  while (isPaused) co_await NextFrame();
  co_await NextFrame();
}

Routine AdManager::Task_InterstitialCall(Action interstitialCall) {
  co_await WaitForForeground();
  // Lowered before the caller's callback, which may then ask for another full-screen ad without
  // being turned away.
  m_isShowAd = false;
  RunCallerCall(interstitialCall);
  LoadInterstitial();
  if (TimeManager::Instance) TimeManager::Instance->SetAdTime();
  if (FirebaseManager::Instance) FirebaseManager::Instance->Log_Retention_inter_ad();
  ShowInterstitialEndCall.Emit();
}

// ---- Rewarded ads

void AdManager::ShowRewardedVideo(std::string_view log, const Action& rewardSucceedCall) {
  if (m_isShowAd) return;
  const Action succeed = [self = Handle(this), rewardSucceedCall] {
    if (self && self->Object().IsActive()) {
      self->StartRoutine(self->Task_RewardSucceedCall(rewardSucceedCall));
    }
  };
  // Reward and close arrive separately. Only the close routine lowers m_isShowAd, so an ad closed
  // without a reward still frees the way for the next.
  const Action close = [self = Handle(this)] {
    if (self && self->Object().IsActive()) {
      self->StartRoutine(self->Task_RewardCloseCall());
    }
  };
  // Logged before the attempt, so requests that end without an ad are counted too.
  ShowRewardedVideoLog(log);
  bool isShown = false;
  try {
    isShown = adMob.ShowRewardedVideo(succeed, close);
  } catch (const std::exception&) {
  }
  if (isShown) {
    m_isShowAd = true;
  } else {
    // Without an ad there is no reward: only the close path runs.
    close();
  }
}

void AdManager::ShowRewardedVideoLog(std::string_view log) {
  if (!FirebaseManager::Instance) return;
  // Outside a running match the location is logged with stage 0.
  const bool isInStage =
      MatchManager::Instance && GameManager::EqualCurrentGameState(GAMESTATE::ThreeMatch);
  FirebaseManager::Instance->LogEvent_AdLocation(
      isInStage ? MatchManager::Instance->m_StageIndex : 0, log);
}

Routine AdManager::Task_RewardSucceedCall(Action rewardSucceedCall) {
  co_await WaitForForeground();
  RunCallerCall(rewardSucceedCall);
}

Routine AdManager::Task_RewardCloseCall() {
  co_await WaitForForeground();
  m_isShowAd = false;
  LoadRewardedVideo();
  if (FirebaseManager::Instance) FirebaseManager::Instance->Log_Retention_reward_ad();
  ShowRewardEndCall.Emit();
}
