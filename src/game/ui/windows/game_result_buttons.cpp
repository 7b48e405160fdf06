/*
 * Handles the presses on the result window: the ways out, the star exchange and the two rewards
 * for an advertisement. Most presses go through AfterStars first, which holds them back while the
 * stars still play, and then through flags that let each reward and the departure happen once. The
 * way out ends in a CloseCall, so the map or the next stage follows the closing. Both rewards
 * update nowgold, addgold and m_totalRewardGold in the same order.
 */
#include <chrono>

#include <fmt/core.h>

#include "engine/engine.h"
#include "engine/text/text.h"
#include "game/core/game_manager.h"
#include "game/core/player_asset_manager.h"
#include "game/core/sound_manager.h"
#include "game/core/time_manager.h"
#include "game/data/game_data.h"
#include "game/data/local_text.h"
#include "game/match/match_manager.h"
#include "game/services/ad_manager.h"
#include "game/ui/map/stage_item_manager.h"
#include "game/ui/tutorial/tutorial_manager.h"
#include "game/ui/windows/ad_reward_window.h"
#include "game/ui/windows/game_result_window.h"
#include "game/ui/windows/notice_window.h"
#include "game/ui/windows/window_manager.h"

namespace {

using Wallet = PlayerAssetManager;

constexpr std::string_view kAdPlacement = "AdditionalCoin";

bool IsInterstitialDue() {
  return AdManager::Instance && AdManager::Instance->IsInterstitial();
}

bool IsStageScreen() {
  return GameManager::EqualCurrentGameState(GAMESTATE::ThreeMatch);
}

void ReturnToMap() {
  if (IsStageScreen()) GameManager::Instance->GameEnd();
}

// Only the newest stage cleared leads on to the one after it.
void NextStage() {
  if (!IsStageScreen()) return;
  const StageItemManager& map = *StageItemManager::Instance;
  // With 9 stages cleared, a replay of stage 5 goes back to the map, while clearing stage 9 itself
  // starts stage 10.
  if (map.isLastStage() || map.CompleteStage != map.NowPlayStage) return ReturnToMap();
  if (TutorialManager::Instance->isTutorial) TutorialManager::Instance->Tutorial_End();
  GameManager::Instance->SetGameState(GAMESTATE::ThreeMatch);
  GameManager::Instance->GameStart(map.CompleteStage + 1);
}

}  // namespace

// Keeps the gift's countdown up to date, once a frame: hidden without a wait, otherwise shown with
// the time left.
Routine GameResultWindow::Co_Update() {
  for (;; co_await NextFrame()) {
    const TimeManager* time = TimeManager::Instance.Get();
    SceneObject& label = *m_adItemCoolLabel->Object().Parent();
    if (!time || !time->IsAdGiftCoolTime()) {
      if (label.IsActiveSelf()) label.SetActive(false);
      // Still passes through the co_await in the loop's header, so the routine gives up the frame
      // here too.
      continue;
    }
    // The countdown comes up only while the gift button is visible.
    if (!label.IsActiveSelf() && m_adItemBtn->IsActiveSelf()) label.SetActive(true);
    const auto left = std::chrono::duration_cast<std::chrono::seconds>(time->GetAdGiftCoolTime());
    // Minutes do not roll over into hours: 65 seconds read "01:05", and 3700 read "61:40".
    m_adItemCoolLabel->SetText(fmt::format("{:02}:{:02}", left.count() / 60, left.count() % 60));
  }
}

// True when the press may go ahead. Otherwise it keeps the press, in place of an earlier one; the
// stored action calls the same handler again, so its tests are made afresh at that time.
bool GameResultWindow::AfterStars(OnAniEndEvent press) {
  if (m_aniEnd) return true;
  onAniEndEvent = std::move(press);
  return false;
}

// True for the first caller only; each way out has to ask it.
bool GameResultWindow::Leave() {
  return !std::exchange(m_isLeaving, true);
}

void GameResultWindow::LeaveAfterInterstitial(Action closeCall) {
  if (!IsInterstitialDue()) {
    CloseCall = std::move(closeCall);
    return Close();
  }
  AdManager::Instance->ShowInterstitial([self = Handle(this), closeCall = std::move(closeCall)] {
    if (!self) return;
    // Copied, not moved: what a lambda captures by value is const inside it unless the lambda is
    // mutable.
    self->CloseCall = closeCall;
    self->Close();
  });
}

// Does not wait for the stars and shows no interstitial, unlike the other two ways out.
void GameResultWindow::restartclick() {
  if (!Leave()) return;
  CloseCall = [] { GameManager::Instance->GameStart(MatchManager::Instance->m_StageIndex); };
  Close();
  SoundManager::Instance().PlayEffect("play_click");
}

void GameResultWindow::nextlevelclick() {
  if (!AfterStars([this] { nextlevelclick(); })) return;
  if (std::exchange(m_nextLevelClick, true) || !Leave()) return;
  SoundManager::Instance().PlayEffect("play_click");
  LeaveAfterInterstitial(NextStage);
}

void GameResultWindow::PlayExit() {
  // The order matters: with Leave first, the window would count as leaving, and the press kept by
  // AfterStars would be refused when it is repeated.
  if (!AfterStars([this] { PlayExit(); }) || !Leave()) return;
  LeaveAfterInterstitial(ReturnToMap);
}

void GameResultWindow::OnClickExchangesStar() {
  if (!AfterStars([this] { OnClickExchangesStar(); })) return;
  if (!Wallet::Instance().IsExchangesStar() || m_isLeaving) return;
  if (m_ad) m_ad->SetActive(false);
  HideBottomBanner();
  // The banner hidden above comes back in this callback, together with the new amounts.
  m_exchange.Offer([self = Handle(this)] {
    if (!self) return;
    self->UpdateAssets();
    ShowBottomBanner();
  });
}

void GameResultWindow::OnClickAdGold() {
  if (!AfterStars([this] { OnClickAdGold(); })) return;
  if (m_isAdGoldTaken || m_isLeaving) return;
  if (!AdManager::IsRewardedAdReady()) return OfferNoAd();
  AdManager::Instance->ShowRewardedVideo(kAdPlacement, [self = Handle(this)] {
    if (self) self->GrantAdGold();
  });
}

void GameResultWindow::GrantAdGold() {
  // The press tests this flag only before the advertisement starts; testing it again here keeps a
  // second reward from being paid.
  if (std::exchange(m_isAdGoldTaken, true)) return;
  SetButton(*m_adGoldBtn, false);
  // Taken before m_totalRewardGold grows, or the reward would count twice. With 120 earned and a
  // reward of 50, nowgold becomes 170, and the total reaches the same 170 below.
  nowgold = m_totalRewardGold + Wallet::RESULT_AD_COIN;
  addgold = 0;
  RewardGoldSetting(true);
  m_totalRewardGold += Wallet::RESULT_AD_COIN;
  Wallet::Instance().AddCoin(Wallet::RESULT_AD_COIN, /*isSave=*/true);
}

void GameResultWindow::OnClickAdItem() {
  if (!AfterStars([this] { OnClickAdItem(); })) return;
  if (m_isAdGiftTaken || m_isLeaving || IsGiftCooling()) return;
  if (!AdManager::IsRewardedAdReady()) return OfferNoAd();
  AdManager::Instance->ShowRewardedVideo(kAdPlacement, [self = Handle(this)] {
    if (self) self->GrantAdGift();
  });
}

// The reward window pays the coins and the booster; this counts them in.
void GameResultWindow::GrantAdGift() {
  if (std::exchange(m_isAdGiftTaken, true)) return;
  SetButton(*m_adItemBtn, false);
  HideBottomBanner();
  if (m_ad) m_ad->SetActive(false);
  auto* gift = WindowManager::Instance->Open<AdRewardWindow>(WindowIds::ad_reward_window, false);
  if (!gift) return;
  const auto booster = AdRewardWindow::ItemType{GameRandom().Range(0, kBoosterCount)};
  gift->SetItem(LocalText(AdRewardWindow::kGiftTitleText), LocalText(AdRewardWindow::kGiftInfoText),
                AdRewardWindow::ItemType::Gold, booster, Wallet::RESULT_AD_COIN, 1,
                [self = Handle(this)](int coins, int, int) {
                  if (!self) return;
                  // Counts the coins the reward window reports, not the amount it was given.
                  self->nowgold = coins + self->m_totalRewardGold;
                  self->addgold = 0;
                  self->RewardGoldSetting(false);
                  self->m_totalRewardGold += coins;
                  ShowBottomBanner();
                  // The wait starts when the reward window reports back, not at the press;
                  // Co_Update then shows it from its next pass.
                  TimeManager::Instance->SetAdGiftCoolTime();
                });
}
