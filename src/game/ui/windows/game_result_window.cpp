/*
 * Settles a cleared stage when the window opens and sets up what the star reveal will show. OnInit
 * resets the state of the last opening, reads the match result, updates the stage record, pays for
 * new stars through rewardachive, and then sets the buttons, labels and banner before it starts
 * the first star. The payment is complete before any star appears, so the reveal only displays it,
 * working from m_rewardStarList, m_beforeStarCnt and m_beforeReservesCoin. The order inside OnInit
 * matters, because several steps read values that the next ones change.
 */
#include "game/ui/windows/game_result_window.h"

#include <fmt/core.h>

#include "engine/particles/particle_system.h"
#include "engine/scene/handlers.h"
#include "engine/scene/scene_fields.h"
#include "engine/text/text.h"
#include "engine/tween/tween.h"
#include "engine/ui/button.h"
#include "game/core/game_manager.h"
#include "game/core/player_asset_manager.h"
#include "game/core/time_manager.h"
#include "game/data/game_data.h"
#include "game/data/local_text.h"
#include "game/data/stage.h"
#include "game/match/match_manager.h"
#include "game/services/ad_manager.h"
#include "game/services/firebase_manager.h"
#include "game/ui/map/stage_item_manager.h"
#include "game/ui/widgets/button_control.h"
#include "game/ui/widgets/placement_tweens.h"
#include "game/util/numbers.h"

namespace {

using Wallet = PlayerAssetManager;

constexpr std::string_view kAdSeenPlacement = "AdditionalCoin_Validate";

Wallet& Assets() {
  return Wallet::Instance();
}

GameData& Save() {
  return *GameManager::Instance->m_GameData;
}

std::string BankLabel(int amount) {
  // From the maximum on, the maximum alone is shown. This also caps the amount that LandCoin
  // counts up without a limit of its own.
  if (amount >= Wallet::RESERVES_COIN_MAX) return FormatGrouped(Wallet::RESERVES_COIN_MAX);
  return fmt::format("{}\n/{}", FormatGrouped(amount), FormatGrouped(Wallet::RESERVES_COIN_MAX));
}

}  // namespace

// Indexed by star from zero. With one star earned before, the result is 0 and then the second and
// third star's coins; with three, it is all zeros.
std::array<int, 3> GameResultWindow::StarRewards(int beforeStarCnt) {
  constexpr std::array<int, 3> kCoins{Wallet::RESULT_StAR_COIN1, Wallet::RESULT_StAR_COIN2,
                                      Wallet::RESULT_StAR_COIN3};
  std::array<int, 3> rewards{};
  for (int star = 0; star < 3; ++star) rewards[star] = star < beforeStarCnt ? 0 : kCoins[star];
  return rewards;
}

void GameResultWindow::Describe(Fields& field) {
  field("m_resultStar", m_resultStar);
  field("m_effectStar", m_effectStar);
  field("m_moveCoin", m_moveCoin);
  field("m_rewardGold", m_rewardGold);
  field("m_myScore", m_myScore);
  field("m_titleTxt", m_titleTxt);
  field("m_ad", m_ad);
  field("m_adGoldBtn", m_adGoldBtn);
  field("m_adItemBtn", m_adItemBtn);
  field("m_adItemCoolLabel", m_adItemCoolLabel);
  field("m_ReservesCoinBtn", m_ReservesCoinBtn);
  field("m_reservesCoinLabel", m_reservesCoinLabel);
  field("m_reservesCoinTween", m_reservesCoinTween);
  field("m_starLabel", m_starLabel);
  field("m_statGiftTween", m_statGiftTween);
  // The reveal indexes these lists by star, 0 to 2, and uses their entries without a check, so the
  // sizes are fixed here. m_ad is not required, and OnInit tests it before use.
  field.Require(m_resultStar.size() == 3 && m_effectStar.size() == 3 && m_moveCoin.size() == 3,
                "the window needs three stars, with an effect and a coin each");
  field.Require(m_rewardGold && m_myScore && m_titleTxt && m_adItemCoolLabel &&
                    m_reservesCoinLabel && m_starLabel,
                "the window needs its labels");
  field.Require(
      m_adGoldBtn && m_adItemBtn && m_ReservesCoinBtn && m_reservesCoinTween && m_statGiftTween,
      "the window needs its buttons, its piggy bank and their pulses");
}

void GameResultWindow::Offer(Handlers& handler) {
  handler("restartclick", [this] { restartclick(); });
  handler("nextlevelclick", [this] { nextlevelclick(); });
  handler("PlayExit", [this] { PlayExit(); });
  handler("OnClickExchangesStar", [this] { OnClickExchangesStar(); });
  handler("OnClickAdGold", [this] { OnClickAdGold(); });
  handler("OnClickAdItem", [this] { OnClickAdItem(); });
}

void GameResultWindow::OnCreate() {
  // Taken before any coin has flown, in the order of m_moveCoin, so that OnInit can put each coin
  // back by the same index.
  for (const auto& coin : m_moveCoin) m_coinPositions.push_back(coin->LocalPosition());
}

void GameResultWindow::OnEnable() {
  BackBaseWindow::OnEnable();
  Open = this;
  if (AdManager::Instance) AdManager::Instance->Banner_Top_Hide();
  // Cleared on enabling and not in OnInit, so running OnInit on a window that is already open
  // leaves these marks standing.
  m_isLeaving = m_isAdGoldTaken = m_isAdGiftTaken = false;
  StartRoutine(Co_Update());
}

void GameResultWindow::OnDisable() {
  BackBaseWindow::OnDisable();
  Open = nullptr;
  // nowgold holds what the reveal has counted up so far, not what was paid: a window closed before
  // the first paying star is counted logs nothing.
  if (nowgold > 0) {
    FirebaseManager::Instance->LogEvent_AdLocation(MatchManager::Instance->m_StageIndex,
                                                   kAdSeenPlacement);
  }
  HideBottomBanner();
}

void GameResultWindow::OnInit() {
  m_aniEnd = false;
  onAniEndEvent = nullptr;
  addgold = m_totalRewardGold = m_nowCnt = nowgold = 0;
  m_nextLevelClick = false;
  m_adItemCoolLabel->Object().Parent()->SetActive(false);

  m_titleTxt->SetText(StageTitle(StageItemManager::Instance->NowPlayStage));
  m_rewardGold->SetText("+0");
  for (const auto& star : m_resultStar) star->SetActive(false);
  m_beforeReservesCoin = 0;
  for (size_t i = 0; i < m_moveCoin.size(); ++i) {
    // The flight is ended before the coin is put back; a tween still running would carry it off
    // again.
    tween::Kill(*m_moveCoin[i]);
    m_moveCoin[i]->SetActive(false);
    m_moveCoin[i]->SetLocalPosition(m_coinPositions[i]);
  }
  StartEffectDisable();

  const MatchManager& match = *MatchManager::Instance;
  StageSaveData& record = Save().SSD_GetData(match.m_StageIndex);
  // Read before SetBestStarCount below. Afterwards the record could already hold this clear's
  // stars, and rewardachive would find no new ones to pay for.
  m_beforeStarCnt = record.m_bestStartCnt;
  m_starCnt = match.StarCount();
  m_nowScore = match.GameScore;
  m_myScore->SetText(FormatGrouped(m_nowScore));

  // Both values are set without saving and written by the one Save that follows. rewardachive
  // needs the record updated by then, since it reports the total star count.
  record.SetBestScore(m_nowScore, /*save=*/false);
  record.SetBestStarCount(m_starCnt, /*save=*/false);
  record.Save();
  // A score equal to the best one is neither saved nor sent to the leader board.
  if (Save().gameAchivenment.BestScore < m_nowScore) {
    Save().gameAchivenment.BestScore = m_nowScore;
    Save().SaveData();
    GameManager::Instance->GPGS_LeaderBoardUpdate(GameManager::LeaderBoard::BestScore, m_nowScore);
  }

  // Shows the bank as it was before rewardachive adds to it; the landing coins raise the label
  // from there.
  SetReservesLabel(Assets().GetReservesCoin());
  rewardachive();
  AchivenmentSetting();
  // Has to follow rewardachive, which works out the m_totalRewardGold that decides both buttons.
  SetAdButtons();
  if (m_ad && m_ad->IsActiveSelf()) m_ad->SetActive(false);
  ShowBottomBanner();
  UpdateAssets();

  // Here rather than on enabling, so that opening it again while it is open shows the stars anew.
  m_firstStar.Stop();
  // Were an earlier run left waiting, opening again within its 0.8 s would call ShowStar twice,
  // and the second star would appear before its turn.
  m_firstStar = StartRoutine(Co_ResultStarAni());
}

void GameResultWindow::UpdateReservesCoin() {
  SetReservesLabel(Assets().GetReservesCoin());
}

void GameResultWindow::SetReservesLabel(int amount) {
  m_reservesCoinLabel->SetText(BankLabel(amount));
}

// New stars pay coins and fill the piggy bank; stars earned before pay nothing again.
void GameResultWindow::rewardachive() {
  Wallet& wallet = Assets();
  m_rewardStarList = StarRewards(m_beforeStarCnt);
  // Adds to the total, so it relies on OnInit having set it to zero. For a clear with two stars
  // after an earlier best of three, each entry is 0 and nothing is paid.
  for (int star = 0; star < m_starCnt; ++star) m_totalRewardGold += m_rewardStarList[star];
  wallet.AddCoin(m_totalRewardGold, /*isSave=*/false);

  const int newStars = m_starCnt - m_beforeStarCnt;
  // Judged before this clear's coins go in: a bank that they fill starts to pulse when the coin
  // lands, not now.
  SetPulse(*m_reservesCoinTween, wallet.IsMaxReservesCoin());
  if (newStars > 0) {
    wallet.AddStar(newStars, /*isSave=*/false);
    // Kept before the deposit as the starting point for LandCoin. Going from one star to three
    // deposits 2 * RESERVES_COIN here, and the two flying coins each add one RESERVES_COIN to the
    // label, so both end at the same sum.
    m_beforeReservesCoin = wallet.GetReservesCoin();
    wallet.AddReservesCoin(Wallet::RESERVES_COIN * newStars, /*isSave=*/false);
    const int allStars = Save().TotalStarCount();
    GameManager& game = *GameManager::Instance;
    game.GPGS_AchivenmentCompare(GameManager::Achivenment::StartCollector, allStars);
    game.GPGS_LeaderBoardUpdate(GameManager::LeaderBoard::StartCollector, allStars);
  }
  // Writes the coins, stars and bank together, as the calls above were told not to save. It also
  // runs when there are no new stars.
  Save().SaveData();
}

void GameResultWindow::AchivenmentSetting() {
  const StageItemManager& map = *StageItemManager::Instance;
  // Goes on only if the stage just played is the one that CompleteStage names; for any other,
  // nothing is reported.
  if (map.CompleteStage != map.NowPlayStage) return;
  GameManager& game = *GameManager::Instance;
  game.GPGS_LeaderBoardUpdate(GameManager::LeaderBoard::BsetStage, map.NowPlayStage);
  game.GPGS_AchivenmentCompare(GameManager::Achivenment::StageClear, map.NowPlayStage);
}

// A clear that earned no new star earns no extra either.
void GameResultWindow::SetAdButtons() {
  const bool isRewarded = m_totalRewardGold > 0;
  SetButton(*m_adGoldBtn, isRewarded);
  SetButton(*m_adItemBtn, isRewarded && !IsGiftCooling());
}

void GameResultWindow::UpdateAssets() {
  Wallet& wallet = Assets();
  m_starLabel->SetText(fmt::format("{}/{}", wallet.GetStar(), wallet.GetMaxExchangesStar()));
  SetPulse(*m_statGiftTween, wallet.IsExchangesStar());
}

void GameResultWindow::SetPulse(DOTweenScale& pulse, bool isOn) {
  // The reset comes first in both cases, so a pulse that is switched off rests at its starting
  // scale instead of stopping halfway.
  pulse.ResetToBeginning();
  if (isOn) pulse.PlayForward();
  pulse.SetEnabled(isOn);
}

void GameResultWindow::StartEffectDisable() {
  for (const auto& effect : m_effectStar) {
    // Stop ends the emission and Clear removes the particles still alive, so none are left over
    // when starEffect switches the object on again.
    effect->Stop();
    effect->Clear();
    effect->Object().SetActive(false);
  }
}

void GameResultWindow::SetButton(SceneObject& object, bool isEnabled) {
  if (auto* button = object.GetComponent<Button>()) button->interactable = isEnabled;
  // BtnDisableSet is given the enabled flag as it is, not its opposite, despite its name. Either
  // component may be absent.
  if (auto* look = object.GetComponent<ButtonControl>()) look->BtnDisableSet(isEnabled);
}

void GameResultWindow::ShowBottomBanner() {
  if (AdManager::Instance && !Save().IsAdFree()) AdManager::Instance->Banner_Bottom_Show();
}

void GameResultWindow::HideBottomBanner() {
  if (AdManager::Instance) AdManager::Instance->Banner_Bottom_Hide();
}

bool GameResultWindow::IsGiftCooling() {
  // Without a TimeManager the gift counts as not cooling, so the button then depends on the reward
  // alone.
  return TimeManager::Instance && TimeManager::Instance->IsAdGiftCoolTime();
}
