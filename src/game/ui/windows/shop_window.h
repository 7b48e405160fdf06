// The shop: the store's packs (with their hot-time sale amounts and badges), the player's coins and
// boosters, and a button that pays free coins for a rewarded ad now and then. It shows the packs
// and sells none; a row of the layout that the table has no pack for is hidden.
#pragma once

#include <array>
#include <vector>

#include "engine/scene/routine.h"
#include "game/data/table_rows.h"
#include "game/ui/windows/base_window.h"

class Text;

// One pack row of the shop. Every label and badge is optional.
class ShopItem : public Component {
 public:
  void Init(const ShopList& row);
  // With the sale amounts, where the row has them.
  void ItemSettting(bool isSale);

  void Describe(Fields& field) override;

  Handle<Text> coinLabel;
  std::array<Handle<Text>, 3> itemLabels;
  Handle<SceneObject> shopsale;
  Handle<SceneObject> mostpopular;
  Handle<SceneObject> bestvalue;
  // Laid out once and for all; the table does not change it.
  bool isNoShopItem = false;
  ShopList shopList;
};

class ShopWindow : public BackBaseWindow {
 public:
  static constexpr int kFreeCoinTitleText = 288;
  static constexpr int kFreeCoinText = 289;

  void OnInit() override;
  void freecoinclick();
  // Adds the coins and counts the label up to them.
  void GoldSetting(int rewardmoney);
  // Shows the boosters held now; each count that changed swells once.
  void UpdateItemCount();
  // Fills the pack rows from the store table, the featured pack first.
  void ShopPopSetting();
  void BackButtonClick() override { Close(); }
  void ExitClick() { Close(); }

  void Describe(Fields& field) override;
  void Offer(Handlers& handler) override;

 private:
  void OnEnable() override;
  void OnDisable() override;
  void ShowItemCounts();
  void OnFreeCoins();
  SceneObject& CoolingBadge();
  Routine Co_ShowAd();
  Routine Co_FreeCoinTime();
  // Counts the coin label up by `m_moveGab` a frame.
  Routine AddMyGold();

  std::vector<Handle<SceneObject>> m_content;
  Handle<Text> m_nowGold;
  std::array<Handle<Text>, 3> m_itemCountLabels;
  // Its parent is the badge that shows it.
  Handle<Text> m_freeCoinTime;

  bool m_onceInit = false;
  int m_defultFontSize = 0;
  int m_nowCoin = 0;
  int m_addCoin = 0;
  int m_moveGab = 0;
  // The booster counts last shown.
  int m_itemCount1 = 0;
  int m_itemCount2 = 0;
  int m_itemCount3 = 0;
  static constexpr std::array kItemCounts = {&ShopWindow::m_itemCount1, &ShopWindow::m_itemCount2,
                                             &ShopWindow::m_itemCount3};
  RoutineHandle m_countUp;
};
