/*
 * Reveals the earned stars one after another and flies a coin to the piggy bank for each newly
 * earned one. After a short wait the first star is switched on; the events of its clip then count
 * up its coins, play its effect and ask for the next star, until m_nowCnt reaches m_starCnt.
 * ShowStar raises m_nowCnt at once, so during a clip it is that star's number counted from one,
 * and starEffect has to come before the request for the next star.
 */
#include <fmt/core.h>

#include "engine/particles/particle_system.h"
#include "engine/scene/handlers.h"
#include "engine/scene/scene_fields.h"
#include "engine/text/text.h"
#include "engine/tween/tween.h"
#include "game/core/game_manager.h"
#include "game/core/player_asset_manager.h"
#include "game/core/sound_manager.h"
#include "game/ui/widgets/placement_tweens.h"
#include "game/ui/windows/game_result_window.h"
#include "game/util/numbers.h"

namespace {

using Wallet = PlayerAssetManager;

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
// Counted from the start of the flight: 0.8 s plus the 0.2 s of kCoinGrowTime ends the shrinking
// at 1 s, together with the flight.
constexpr float kCoinShrinkStart = 0.8f;
constexpr float kCoinShrinkScale = 0.5f;
constexpr float kCoinFlightTime = 1;
constexpr float kCoinSwing = 0.36f;
constexpr float kSamePlace = 0.00001f;
constexpr float kBankBounceScale = 1.2f;
constexpr float kBankBounceTime = 0.1f;

}  // namespace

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
  // Copied before the wait, because the next ShowStar overwrites addgold. The label reads nowgold
  // after the wait, so overlapping counts show the latest sum.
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
    // The kept press leaves its slot before it runs, so it is carried out once, with m_aniEnd
    // already true.
    if (const OnAniEndEvent press = std::exchange(onAniEndEvent, nullptr)) press();
  }
  // With one star earned before, stars two and three send a coin and star one does not.
  if (n > m_beforeStarCnt && n - 1 < std::ssize(m_moveCoin)) MoveCoin(*m_moveCoin[n - 1]);
}

// The coin swings out sideways and lands on the piggy bank.
void GameResultWindow::MoveCoin(SceneObject& coin) {
  const Vec3 from = coin.Position();
  const Vec3 way = m_ReservesCoinBtn->Position() - from;
  // Normalising a zero vector would divide by zero, so at the same place the swing is dropped.
  const Vec3 along = glm::length(way) < kSamePlace ? Vec3(0) : glm::normalize(way);
  const Vec3 side{-along.y, along.x, 0};

  coin.SetLocalScale(0);
  coin.SetActive(true);
  // The two moves add up to `way`, as the swing added to one is taken from the other. For way (3,
  // 4, 0), side is (-0.8, 0.6, 0) and the moves are (2.712, 4.216, 0) and (0.288, -0.216, 0).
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
  // The wallet was paid when the window opened; this separate count starts from the amount before
  // that and catches up by one payment a landing.
  m_beforeReservesCoin += Wallet::RESERVES_COIN;
  SetReservesLabel(m_beforeReservesCoin);
  const bool isFull = m_beforeReservesCoin >= Wallet::RESERVES_COIN_MAX;
  // SetPulse starts the pulse over, so it is called only when the full state changes.
  if (isFull != m_reservesCoinTween->IsEnabled()) SetPulse(*m_reservesCoinTween, isFull);

  SoundManager::Instance().PlayEffect("coin");
  SceneObject& bank = *m_ReservesCoinBtn;
  tween::Sequence(bank)
      .Append(tween::Scale(bank, kBankBounceScale, kBankBounceTime))
      .Append(tween::Scale(bank, 1, kBankBounceTime))
      .OnComplete([&bank] { bank.SetLocalScale(1); });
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
