#include "game/ui/windows/game_result_window.h"

#include <fmt/core.h>

#include "engine/engine.h"
#include "engine/particles/particle_system.h"
#include "engine/scene/handlers.h"
#include "engine/scene/scene_fields.h"
#include "engine/text/text.h"
#include "engine/tween/tween.h"
#include "engine/ui/button.h"
#include "game/core/game_manager.h"
#include "game/core/player_asset_manager.h"
#include "game/core/sound_manager.h"
#include "game/core/time_manager.h"
#include "game/data/game_data.h"
#include "game/data/local_text.h"
#include "game/data/stage.h"
#include "game/match/match_manager.h"
#include "game/services/ad_manager.h"
#include "game/services/firebase_manager.h"
#include "game/ui/map/stage_item_manager.h"
#include "game/ui/tutorial/tutorial_manager.h"
#include "game/ui/widgets/button_control.h"
#include "game/ui/widgets/placement_tweens.h"
#include "game/ui/windows/ad_reward_window.h"
#include "game/ui/windows/notice_window.h"
#include "game/ui/windows/window_manager.h"
#include "game/util/numbers.h"

namespace {

using Wallet = PlayerAssetManager;

constexpr int kGiftTitleText = 80;
constexpr int kGiftInfoText = 81;
constexpr std::string_view kAdPlacement = "AdditionalCoin";
constexpr std::string_view kAdSeenPlacement = "AdditionalCoin_Validate";

constexpr float kFirstStarDelay = 0.8f;
constexpr float kCountDelay = 0.2f;
constexpr float kCountSwell = 1.4f;
constexpr float kCountSwellTime = 0.12f;
constexpr float kCountHold = 0.5f;
constexpr float kShakeTime = 0.3f;
constexpr float kShakeStrength = 10;
constexpr int kShakeSwings = 100;

// The coin swells as it sets off and shrinks as it lands; on the way it swings out sideways.
constexpr float kCoinGrowTime = 0.2f;
constexpr float kCoinShrinkStart = 0.8f;
constexpr float kCoinShrinkScale = 0.5f;
constexpr float kCoinFlightTime = 1;
constexpr float kCoinSwing = 0.36f;
constexpr float kSamePlace = 0.00001f;
constexpr float kBankBounceScale = 1.2f;
constexpr float kBankBounceTime = 0.1f;

Wallet& Assets() {
  return Wallet::Instance();
}

GameData& Save() {
  return *GameManager::Instance->m_GameData;
}

bool IsInterstitialDue() {
  return AdManager::Instance && AdManager::Instance->IsInterstitial();
}

void ShowBottomBanner() {
  if (AdManager::Instance && !Save().IsAdFree()) AdManager::Instance->Banner_Bottom_Show();
}

void HideBottomBanner() {
  if (AdManager::Instance) AdManager::Instance->Banner_Bottom_Hide();
}

void SetButton(SceneObject& object, bool isEnabled) {
  if (auto* button = object.GetComponent<Button>()) button->interactable = isEnabled;
  if (auto* look = object.GetComponent<ButtonControl>()) look->BtnDisableSet(isEnabled);
}

std::string BankLabel(int amount) {
  if (amount >= Wallet::RESERVES_COIN_MAX) return FormatGrouped(Wallet::RESERVES_COIN_MAX);
  return fmt::format("{}\n/{}", FormatGrouped(amount), FormatGrouped(Wallet::RESERVES_COIN_MAX));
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
  if (map.isLastStage() || map.CompleteStage != map.NowPlayStage) return ReturnToMap();
  if (TutorialManager::Instance->isTutorial) TutorialManager::Instance->Tutorial_End();
  GameManager::Instance->SetGameState(GAMESTATE::ThreeMatch);
  GameManager::Instance->GameStart(map.CompleteStage + 1);
}

bool IsGiftCooling() {
  return TimeManager::Instance && TimeManager::Instance->IsAdGiftCoolTime();
}

}  // namespace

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
  for (const auto& coin : m_moveCoin) m_coinPositions.push_back(coin->LocalPosition());
}

void GameResultWindow::OnEnable() {
  BackBaseWindow::OnEnable();
  Open = this;
  if (AdManager::Instance) AdManager::Instance->Banner_Top_Hide();
  m_isLeaving = m_isAdGoldTaken = m_isAdGiftTaken = false;
  StartRoutine(Co_Update());
}

void GameResultWindow::OnDisable() {
  BackBaseWindow::OnDisable();
  Open = nullptr;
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
    tween::Kill(*m_moveCoin[i]);
    m_moveCoin[i]->SetActive(false);
    m_moveCoin[i]->SetLocalPosition(m_coinPositions[i]);
  }
  StartEffectDisable();

  const MatchManager& match = *MatchManager::Instance;
  StageSaveData& record = Save().SSD_GetData(match.m_StageIndex);
  m_beforeStarCnt = record.m_bestStartCnt;
  m_starCnt = match.StarCount();
  m_nowScore = match.GameScore;
  m_myScore->SetText(FormatGrouped(m_nowScore));

  record.SetBestScore(m_nowScore, /*save=*/false);
  record.SetBestStarCount(m_starCnt, /*save=*/false);
  record.Save();
  if (Save().gameAchivenment.BestScore < m_nowScore) {
    Save().gameAchivenment.BestScore = m_nowScore;
    Save().SaveData();
    GameManager::Instance->GPGS_LeaderBoardUpdate(GameManager::LeaderBoard::BestScore, m_nowScore);
  }

  SetReservesLabel(Assets().GetReservesCoin());
  rewardachive();
  AchivenmentSetting();
  SetAdButtons();
  if (m_ad && m_ad->IsActiveSelf()) m_ad->SetActive(false);
  ShowBottomBanner();
  UpdateAssets();

  // Here rather than on enabling, so that opening it again while it is open shows the stars anew.
  m_firstStar.Stop();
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
  for (int star = 0; star < m_starCnt; ++star) m_totalRewardGold += m_rewardStarList[star];
  wallet.AddCoin(m_totalRewardGold, /*isSave=*/false);

  const int newStars = m_starCnt - m_beforeStarCnt;
  SetPulse(*m_reservesCoinTween, wallet.IsMaxReservesCoin());
  if (newStars > 0) {
    wallet.AddStar(newStars, /*isSave=*/false);
    m_beforeReservesCoin = wallet.GetReservesCoin();
    wallet.AddReservesCoin(Wallet::RESERVES_COIN * newStars, /*isSave=*/false);
    const int allStars = Save().TotalStarCount();
    GameManager& game = *GameManager::Instance;
    game.GPGS_AchivenmentCompare(GameManager::Achivenment::StartCollector, allStars);
    game.GPGS_LeaderBoardUpdate(GameManager::LeaderBoard::StartCollector, allStars);
  }
  Save().SaveData();
}

void GameResultWindow::AchivenmentSetting() {
  const StageItemManager& map = *StageItemManager::Instance;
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
  pulse.ResetToBeginning();
  if (isOn) pulse.PlayForward();
  pulse.SetEnabled(isOn);
}

void GameResultWindow::StartEffectDisable() {
  for (const auto& effect : m_effectStar) {
    effect->Stop();
    effect->Clear();
    effect->Object().SetActive(false);
  }
}

// The star reveal.

Routine GameResultWindow::Co_ResultStarAni() {
  co_await Seconds(kFirstStarDelay);
  ShowStar(m_nowCnt);
}

void GameResultWindow::ResultStarNext() {
  if (m_nowCnt < m_starCnt) ShowStar(m_nowCnt);
}

void GameResultWindow::ShowStar(int index) {
  addgold = m_rewardStarList[index];
  m_resultStar[index]->SetActive(true);
  ++m_nowCnt;
}

void GameResultWindow::RewardGoldSetting(bool bSound) {
  StartRoutine(rewardgoldani(bSound));
}

Routine GameResultWindow::rewardgoldani(bool bSound) {
  const int added = addgold;
  nowgold += added;
  co_await Seconds(kCountDelay);
  SceneObject& label = m_rewardGold->Object();
  if (added > 0) tween::Scale(label, kCountSwell, kCountSwellTime).SetEase(Ease::OutBack);
  m_rewardGold->SetText("+" + FormatGrouped(nowgold));
  if (bSound) SoundManager::Instance().PlayEffect("coin");
  co_await Seconds(kCountHold);
  tween::Scale(label, 1, kCountSwellTime);
}

void GameResultWindow::starEffect() {
  const int n = m_nowCnt;
  if (n > 0) {
    ParticleSystem& effect = *m_effectStar[n - 1];
    effect.Object().SetActive(true);
    effect.Play();
  }
  SoundManager::Instance().PlayEffect(fmt::format("star{}", n));
  tween::Shake(Object(), kShakeStrength, kShakeTime, kShakeSwings);

  if (n == m_starCnt) {
    GameManager::Instance->GPGS_AchivenmentCompare(GameManager::Achivenment::Score, m_nowScore);
    m_aniEnd = true;
    if (const OnAniEndEvent press = std::exchange(onAniEndEvent, nullptr)) press();
  }
  if (n > m_beforeStarCnt && n - 1 < std::ssize(m_moveCoin)) MoveCoin(*m_moveCoin[n - 1]);
}

// The coin swings out sideways and lands on the piggy bank.
void GameResultWindow::MoveCoin(SceneObject& coin) {
  const Vec3 from = coin.Position();
  const Vec3 way = m_ReservesCoinBtn->Position() - from;
  const Vec3 along = glm::length(way) < kSamePlace ? Vec3(0) : glm::normalize(way);
  const Vec3 side{-along.y, along.x, 0};

  coin.SetLocalScale(0);
  coin.SetActive(true);
  tween::Sequence(coin)
      .Insert(0, tween::Scale(coin, 1, kCoinGrowTime))
      .Insert(kCoinShrinkStart, tween::Scale(coin, kCoinShrinkScale, kCoinGrowTime))
      .Insert(0,
              tween::MoveBy(coin, way + kCoinSwing * side, kCoinFlightTime).SetEase(Ease::InBack))
      .Insert(0, tween::MoveBy(coin, -kCoinSwing * side, kCoinFlightTime))
      .OnComplete([this, &coin] {
        if (Object().IsActive()) LandCoin();
        coin.SetActive(false);
      });
}

void GameResultWindow::LandCoin() {
  m_beforeReservesCoin += Wallet::RESERVES_COIN;
  SetReservesLabel(m_beforeReservesCoin);
  const bool isFull = m_beforeReservesCoin >= Wallet::RESERVES_COIN_MAX;
  if (isFull != m_reservesCoinTween->IsEnabled()) SetPulse(*m_reservesCoinTween, isFull);

  SoundManager::Instance().PlayEffect("coin");
  SceneObject& bank = *m_ReservesCoinBtn;
  tween::Sequence(bank)
      .Append(tween::Scale(bank, kBankBounceScale, kBankBounceTime))
      .Append(tween::Scale(bank, 1, kBankBounceTime))
      .OnComplete([&bank] { bank.SetLocalScale(1); });
}

Routine GameResultWindow::Co_Update() {
  for (;; co_await NextFrame()) {
    const TimeManager* time = TimeManager::Instance.Get();
    SceneObject& label = *m_adItemCoolLabel->Object().Parent();
    if (!time || !time->IsAdGiftCoolTime()) {
      if (label.IsActiveSelf()) label.SetActive(false);
      continue;
    }
    if (!label.IsActiveSelf() && m_adItemBtn->IsActiveSelf()) label.SetActive(true);
    const auto left = std::chrono::duration_cast<std::chrono::seconds>(time->GetAdGiftCoolTime());
    m_adItemCoolLabel->SetText(fmt::format("{:02}:{:02}", left.count() / 60, left.count() % 60));
  }
}

// The buttons.

bool GameResultWindow::AfterStars(OnAniEndEvent press) {
  if (m_aniEnd) return true;
  onAniEndEvent = std::move(press);
  return false;
}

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
    self->CloseCall = closeCall;
    self->Close();
  });
}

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
  if (!AfterStars([this] { PlayExit(); }) || !Leave()) return;
  LeaveAfterInterstitial(ReturnToMap);
}

void GameResultWindow::OnClickExchangesStar() {
  if (!AfterStars([this] { OnClickExchangesStar(); })) return;
  if (!Assets().IsExchangesStar() || m_isLeaving) return;
  if (m_ad) m_ad->SetActive(false);
  HideBottomBanner();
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
  if (std::exchange(m_isAdGoldTaken, true)) return;
  SetButton(*m_adGoldBtn, false);
  nowgold = m_totalRewardGold + Wallet::RESULT_AD_COIN;
  addgold = 0;
  RewardGoldSetting(true);
  m_totalRewardGold += Wallet::RESULT_AD_COIN;
  Assets().AddCoin(Wallet::RESULT_AD_COIN, /*isSave=*/true);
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
  gift->SetItem(LocalText(kGiftTitleText), LocalText(kGiftInfoText), AdRewardWindow::ItemType::Gold,
                booster, Wallet::RESULT_AD_COIN, 1, [self = Handle(this)](int coins, int, int) {
                  if (!self) return;
                  self->nowgold = coins + self->m_totalRewardGold;
                  self->addgold = 0;
                  self->RewardGoldSetting(false);
                  self->m_totalRewardGold += coins;
                  ShowBottomBanner();
                  TimeManager::Instance->SetAdGiftCoolTime();
                });
}

void ResultStarAni::Describe(Fields& field) {
  field("m_gameresultpop", m_gameresultpop);
  field.Require(m_gameresultpop, "the star needs its window");
}

void ResultStarAni::Offer(Handlers& handler) {
  handler("NextSartAni", [this] { m_gameresultpop->ResultStarNext(); });
  handler("GoldPlusAni", [this] { m_gameresultpop->RewardGoldSetting(false); });
  handler("starEffect", [this] { m_gameresultpop->starEffect(); });
}
