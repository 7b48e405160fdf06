/*
 * Keeps the header's labels and pulses in step with the player's wallet and animates coins just
 * received. UpdateAssets writes the labels straight from the wallet, while GoldSetting starts a
 * count-up that CO_CoinAddAni carries on frame by frame and ShowCoins finishes. The amount left,
 * the number shown and the step live in fields between frames, and m_isCounting tells OnDisable
 * whether the label still needs its final text.
 */
#include "game/ui/map/world_map_ui.h"

#include "engine/scene/handlers.h"
#include "engine/scene/scene_fields.h"
#include "engine/text/text.h"
#include "game/core/game_manager.h"
#include "game/core/player_asset_manager.h"
#include "game/core/sound_manager.h"
#include "game/data/local_text.h"
#include "game/ui/widgets/placement_tweens.h"
#include "game/ui/windows/window_manager.h"
#include "game/util/numbers.h"

namespace {

constexpr int kCountingFontSize = 40;
constexpr int kRestingFontSize = 30;

// Rewound in any case, and running only when there is something to take.
void Pulse(DOTweenScale* pulse, bool isOn) {
  if (!pulse) return;
  pulse->ResetToBeginning();
  if (isOn) pulse->PlayForward();
  pulse->SetEnabled(isOn);
}

}  // namespace

void WorldMapUI::Describe(Fields& field) {
  field("m_myCoin", m_myCoin);
  field("m_myStar", m_myStar);
  field("m_reservesCoin", m_reservesCoin);
  field("m_reserveGoinTween", m_reserveGoinTween);
  field("m_statGiftTween", m_statGiftTween);
  field("m_shopIconTween", m_shopIconTween);
  field("m_shopEventIcon", m_shopEventIcon);
  field.Require(m_myCoin && m_myStar && m_reservesCoin, "the header needs its labels");
}

void WorldMapUI::Offer(Handlers& handler) {
  handler("OnClickCoinPlus", [this] { OnClickCoinPlus(); });
  handler("OnClickExchangesStar", [this] { OnClickExchangesStar(); });
}

void WorldMapUI::UpdateAssets() {
  const PlayerAssetManager& wallet = PlayerAssetManager::Instance();
  m_myCoin->SetText(wallet.GetCoinSting());
  m_myStar->SetText(
      FormatText("{0}/{1}", {wallet.GetStarSting(), FormatGrouped(wallet.GetMaxExchangesStar())}));

  // A full bank shows its amount alone; until then the limit stands beside it.
  const bool isBankFull = wallet.IsMaxReservesCoin();
  m_reservesCoin->SetText(
      isBankFull ? wallet.GetReservesCoinSting()
                 : FormatText("{0}/{1}", {wallet.GetReservesCoinSting(),
                                          FormatGrouped(PlayerAssetManager::RESERVES_COIN_MAX)}));
  Pulse(m_reserveGoinTween.Get(), isBankFull);
  Pulse(m_statGiftTween.Get(), wallet.IsExchangesStar());
}

void WorldMapUI::ShopEvent(bool bCheck) {
  // Acts on a change alone, so repeated refreshes of the screen do not rewind a running pulse.
  if (!m_shopEventIcon || m_shopEventIcon->IsActiveSelf() == bCheck) return;
  m_shopEventIcon->SetActive(bCheck);
  Pulse(m_shopIconTween.Get(), bCheck);
}

void WorldMapUI::GoldSetting(int rewardmoney) {
  m_addedCoin = rewardmoney;
  m_nowCoin = PlayerAssetManager::Instance().GetCoin();
  // Away from the map no count starts, and the label keeps its text until it is next written.
  if (GameManager::EqualCurrentGameState(GAMESTATE::WorldMap)) AddMyCoin();
}

void WorldMapUI::AddMyCoin() {
  m_myCoin->format.fontSize = kCountingFontSize;
  // The wallet holds the new coins already, so the count starts below it: a balance of 1200 after
  // a gain of 200 starts at 1000.
  m_nowCoin = PlayerAssetManager::Instance().GetCoin() - m_addedCoin;
  SoundManager::Instance().PlayEffect("coin");
  m_moveGab = CountUpStep(m_addedCoin);
  m_isCounting = true;
  // Two routines at once would both use up m_addedCoin, so an earlier count must stop first.
  StopRoutines();
  StartRoutine(CO_CoinAddAni());
}

Routine WorldMapUI::CO_CoinAddAni() {
  // The last step may overshoot: 25 coins in steps of 10 take three steps and show 5 too many for
  // a frame, until ShowCoins writes the real balance. The step must be above 0 for the loop to
  // end.
  while (m_addedCoin > 0) {
    m_addedCoin -= m_moveGab;
    m_nowCoin = SaturatingAdd(m_nowCoin, m_moveGab);
    m_myCoin->SetText(std::to_string(m_nowCoin));
    co_await NextFrame();
  }
  ShowCoins();
}

void WorldMapUI::ShowCoins() {
  m_isCounting = false;
  m_myCoin->SetText(PlayerAssetManager::Instance().GetCoinSting());
  m_myCoin->format.fontSize = kRestingFontSize;
}

void WorldMapUI::OnDisable() {
  if (m_isCounting) ShowCoins();
}

void WorldMapUI::OnClickCoinPlus() {
  SoundManager::Instance().PlayEffect("button_click");
  WindowManager::Instance->Open(WindowIds::shop_window);
}

void WorldMapUI::OnClickExchangesStar() {
  m_exchange.Offer();
}
