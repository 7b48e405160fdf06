// Sells a pack of four boosters of one kind for coins. A player short of coins is sent to the shop
// instead. It sells once for each opening, however often its button is pressed while it closes.
#pragma once

#include <vector>

#include "game/ui/windows/base_window.h"

class Text;

class ItemBuyWindow : public BackBaseWindow {
 public:
  static constexpr int kPackSize = 4;

  void OnInit() override {}
  // Right after the opening: the booster's index, as the display counts them.
  void SetItem(int itemkind);
  void itembuy();
  void BackButtonClick() override { Close(); }

  int Price() const { return m_itemPrice; }

  void Describe(Fields& field) override;
  void Offer(Handlers& handler) override;

 private:
  void OnEnable() override;
  void OnDisable() override;

  Handle<Text> m_titleTxt;
  Handle<Text> m_buyLabel;
  Handle<Text> m_itemPriceLabel;
  // By booster index.
  std::vector<Handle<SceneObject>> itemeffectlist;
  int m_itemPrice = 0;
  int m_itemkind = 0;
  bool m_isAnswered = false;
};
