/*
 * Shows a pair of boosters in the reward window and takes the stars when the window calls back.
 * The pair outlives a window closed without a claim, and Pay clears it so that the next Offer
 * draws afresh.
 */
#include "game/ui/star_exchange.h"

#include "engine/engine.h"
#include "game/core/player_asset_manager.h"
#include "game/data/game_data.h"
#include "game/data/local_text.h"
#include "game/ui/windows/ad_reward_window.h"
#include "game/ui/windows/window_manager.h"

namespace {

std::pair<int, int> DrawTwoBoosters() {
  const int first = GameRandom().Range(0, kBoosterCount);
  // An offset from 1 to kBoosterCount - 1 cannot lead back to the first: with 5 boosters, 3 and an
  // offset of 4 give 7 % 5 = 2.
  return {first, (first + GameRandom().Range(1, kBoosterCount)) % kBoosterCount};
}

}  // namespace

void StarExchange::Offer(Action onExchanged) {
  if (!PlayerAssetManager::Instance().IsExchangesStar()) return;
  if (!m_boosters) m_boosters = DrawTwoBoosters();

  auto* window = WindowManager::Instance->Open<AdRewardWindow>(WindowIds::ad_reward_window);
  if (!window) return;
  // The window may outlast this object, so the callback holds a handle and does nothing once it is
  // empty.
  const auto receive = [self = Handle<StarExchange>(this), onExchanged](int, int, int) {
    if (!self) return;
    self->Pay();
    if (onExchanged) onExchanged();
  };
  window->SetItem(LocalText(AdRewardWindow::kGiftTitleText),
                  LocalText(AdRewardWindow::kGiftInfoText),
                  AdRewardWindow::ItemType{m_boosters->first},
                  AdRewardWindow::ItemType{m_boosters->second}, 1, 1, receive);
}

void StarExchange::Pay() {
  PlayerAssetManager& wallet = PlayerAssetManager::Instance();
  wallet.SubStar(wallet.GetMaxExchangesStar(), /*uiUpdate=*/false, /*isSave=*/true);
  wallet.AddExchangesStar(1, /*uiUpdate=*/true);
  m_boosters.reset();
}
