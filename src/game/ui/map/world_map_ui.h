// The map's header: the player's coins, the stars toward the next star exchange and the coin bank,
// each with a pulse when there is something to take. Coins that arrive on the map count up.
#pragma once

#include "engine/scene/component.h"
#include "game/ui/star_exchange.h"

class DOTweenScale;
class Text;

class WorldMapUI : public Component {
 public:
  static inline Handle<WorldMapUI> Instance;

  void UpdateAssets();
  // The coins have been added already; the label counts up to them.
  void GoldSetting(int rewardmoney);
  // The sale icon on the shop button.
  void ShopEvent(bool bCheck);
  void OnClickCoinPlus();
  void OnClickExchangesStar();
  void SetBackground(int /*stageIndex*/) {}

  void Describe(Fields& field) override;
  void Offer(Handlers& handler) override;

 private:
  void OnCreate() override { Instance = this; }
  // A count-up that the screen's end cuts short would leave its last step showing.
  void OnDisable() override;
  void AddMyCoin();
  Routine CO_CoinAddAni();
  void ShowCoins();

  Handle<Text> m_myCoin;
  Handle<Text> m_myStar;
  Handle<Text> m_reservesCoin;
  Handle<DOTweenScale> m_reserveGoinTween;
  Handle<DOTweenScale> m_statGiftTween;
  Handle<DOTweenScale> m_shopIconTween;
  Handle<SceneObject> m_shopEventIcon;

  StarExchange m_exchange;
  int m_addedCoin = 0;
  int m_nowCoin = 0;
  int m_moveGab = 0;
  bool m_isCounting = false;
};
