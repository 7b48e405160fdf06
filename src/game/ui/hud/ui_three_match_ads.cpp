// The stage screen's advertisements: the button that offers a special piece for watching an ad,
// once a stage, and the top banner.

#include <algorithm>
#include <array>

#include "engine/engine.h"
#include "engine/ui/button.h"
#include "game/core/game_manager.h"
#include "game/core/sound_manager.h"
#include "game/data/game_data.h"
#include "game/match/match_manager.h"
#include "game/services/ad_manager.h"
#include "game/ui/hud/ui_three_match.h"
#include "game/ui/widgets/placement_tweens.h"
#include "game/ui/windows/notice_window.h"
#include "game/ui/windows/one_button_window.h"
#include "game/ui/windows/window_manager.h"

namespace {

constexpr int kOfferTitleText = 288;
constexpr int kOfferText = 289;
constexpr int kGiftTitleText = 18;
constexpr int kGiftText = 252;

// By the piece that an ad gives: a row, a column, a cross, a bomb and a rainbow.
constexpr std::array kAdRewardSprites = {"Mission_L", "Mission_L", "Mission_C", "Mission_B",
                                         "Mission_R"};

// Windows that put the top banner away while they are open, and bring it back as they close.
constexpr WindowIds kWindowsWithoutBanner[] = {WindowIds::shop_window, WindowIds::pause_window,
                                               WindowIds::game_result_window};

bool IsBannerPutAway() {
  return std::ranges::any_of(kWindowsWithoutBanner,
                             [](WindowIds id) { return WindowManager::Instance->IsActive(id); });
}

}  // namespace

void UI_ThreeMatch::DrawAdRewardItem(int& item) {
  item = GameRandom().Range(0, static_cast<int>(kAdRewardSprites.size()));
}

void UI_ThreeMatch::SetAdBtn(bool bActive) {
  constexpr float kGrown = 1.2f;
  constexpr float kGrowTime = 0.3f;
  constexpr float kHoldTime = 0.5f;
  constexpr float kSettleTime = 0.2f;

  SceneObject& button = m_adBtn->Object();
  auto* pulse = button.GetComponent<DOTweenScale>();
  if (!bActive || !AdManager::IsRewardedAdReady()) {
    if (!button.IsActiveSelf()) return;
    tween::Kill(button);
    button.SetLocalScale(1);
    button.SetActive(false);
    return;
  }
  if (button.IsActiveSelf()) return;

  SoundManager::Instance().PlayEffect("ad_box");
  if (pulse) {
    pulse->ResetToBeginning();
    pulse->SetEnabled(false);
  }
  button.SetActive(true);
  button.SetLocalScale(0);
  tween::Sequence(button)
      .Append(tween::Scale(button, kGrown, kGrowTime).SetEase(Ease::OutQuart))
      .AppendInterval(kHoldTime)
      .Append(tween::Scale(button, 1, kSettleTime).SetEase(Ease::InQuart))
      .OnComplete([pulse = Handle<DOTweenScale>(pulse)] {
        if (!pulse) return;
        pulse->PlayForward();
        pulse->SetEnabled(true);
      });
}

void UI_ThreeMatch::AdClick() {
  const MatchManager& match = *MatchManager::Instance;
  if (match.m_MatchState != MatchState::Playing || match.m_StepType != StepType::Wait ||
      !match.GetNormalItemBoard()) {
    return;
  }
  if (!AdManager::IsRewardedAdReady()) return OfferNoAd();
  if (auto* offer = WindowManager::Instance->Open<TwoButtonWindow>(WindowIds::two_button_window)) {
    offer->SetUI(
        kOfferTitleText, kOfferText, 1, kAdRewardSprites[m_adRewardItem],
        [this] { StartRoutine(ShowAd()); }, nullptr);
  }
}

Routine UI_ThreeMatch::ShowAd() {
  co_await NextFrame();
  AdManager::Instance->ShowRewardedVideo("InGame", [this] { AdReward(); });
}

void UI_ThreeMatch::AdReward() {
  SetAdBtn(false);
  auto* gift = WindowManager::Instance->Open<OneButtonWindow>(WindowIds::one_button_window);
  if (!gift) return;
  gift->SetUI(kGiftTitleText, kGiftText, 1, kAdRewardSprites[m_adRewardItem], [this] {
    MatchManager::Instance->AdReward_Item(m_adRewardItem);
    DrawAdRewardItem(m_adRewardItem);
  });
}

// The banner may take a while to load; it is given up after so many looks. One that is ready while
// a window has put it away waits for that window, which would otherwise lie under it.
Routine UI_ThreeMatch::Co_Banner() {
  constexpr float kLookEvery = 0.5f;
  constexpr int kMostLooks = 101;
  int looks = 0;
  co_await Seconds(kLookEvery);
  while (AdManager::Instance) {
    AdManager& ads = *AdManager::Instance;
    if (ads.IsBannerTopReady()) {
      if (!IsBannerPutAway() && ads.Banner_Top_Show()) co_return;
    } else if (++looks >= kMostLooks) {
      co_return;
    }
    co_await Seconds(kLookEvery);
  }
}
