// Offers the player a closed box with one or two rewards. Once it is opened the rewards show, and
// the player takes them, or first watches a rewarded ad that doubles them or, when the window was
// given an extra reward, adds that. Only taking the rewards closes it.
//
// It pays once for each opening, however often its buttons are pressed while it closes.
#pragma once

#include <array>
#include <functional>
#include <string>

#include "game/ui/windows/base_window.h"

class Image;
class Text;

class AdRewardWindow : public BackBaseWindow {
 public:
  enum class ItemType { None = -1, Item1, Item2, Item3, Gold = 4 };
  // Is told how many each of the three slots paid.
  using RecvCall = std::function<void(int, int, int)>;
  // The texts that every opener gives it: "Gift box", and what to do with it.
  static constexpr int kGiftTitleText = 80;
  static constexpr int kGiftInfoText = 81;

  void OnInit() override;
  // Right after the opening.
  void SetItem(const std::string& titleText, const std::string& infoText, ItemType slotType1,
               ItemType slotType2, int count1, int count2, RecvCall recvCall);
  // After SetItem: a third reward that only the ad brings, shown on the ad button.
  void SetAdItem(ItemType slotType3, int count3);

  void OnClickOpen();
  void OnClickAd();
  void OnClickRecv();
  // The rewards have to be taken.
  void BackButtonClick() override {}

  // Adds one slot's reward to the player's wallet.
  static void UpdateReward(ItemType kind, int count);
  static const char* IconName(ItemType kind);

  void Describe(Fields& field) override;
  void Offer(Handlers& handler) override;

 private:
  // One slot's pictures, and its reward, which the window keeps as m_itemType1 and so on.
  struct Slot {
    ItemType& m_itemType;
    int& m_itemCount;
    Handle<SceneObject> m_slot;
    Handle<Image> m_item;
    Handle<Text> m_itemLabel;
  };

  void OnEnable() override;
  void OnDisable() override;
  void SetSlot(Slot& slot, ItemType kind, int count);
  void Reveal();
  void OnAdReward();
  // Moves the shown slots, in order, to the places of a row of that many.
  void LayOut(std::initializer_list<Slot*> shown);

  Handle<SceneObject> m_boxSprite;
  Handle<SceneObject> m_boxOpenSprite;
  Handle<Text> m_titleLabel;
  Handle<Text> m_infoLabel;
  ItemType m_itemType1 = ItemType::None;
  ItemType m_itemType2 = ItemType::None;
  ItemType m_itemType3 = ItemType::None;
  int m_itemCount1 = 0;
  int m_itemCount2 = 0;
  int m_itemCount3 = 0;
  std::array<Slot, 3> m_slots{Slot{m_itemType1, m_itemCount1, {}, {}, {}},
                              Slot{m_itemType2, m_itemCount2, {}, {}, {}},
                              Slot{m_itemType3, m_itemCount3, {}, {}, {}}};
  Handle<SceneObject> m_openBtn;
  Handle<SceneObject> m_RecvBtn;
  Handle<SceneObject> m_adsBtn;
  Handle<Image> m_adItemSptite;
  Handle<Text> m_adItemCount;

  bool isAdShow = false;
  bool isAditem = false;
  bool m_isReceived = false;
  RecvCall m_recvCall;
};
