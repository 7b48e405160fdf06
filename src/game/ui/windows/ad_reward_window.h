// Offers the player a box with one or two rewards, and pays them when they are taken.
#pragma once

#include <functional>
#include <string>

#include "game/ui/windows/base_window.h"

class AdRewardWindow : public BackBaseWindow {
 public:
  enum class ItemType { None = -1, Item1, Item2, Item3, Gold = 4 };
  // Is told how many each of the three slots paid.
  using RecvCall = std::function<void(int, int, int)>;

  void SetItem(const std::string& /*titleText*/, const std::string& /*infoText*/,
               ItemType /*slotType1*/, ItemType /*slotType2*/, int /*count1*/, int /*count2*/,
               RecvCall /*recvCall*/) {}

  void OnInit() override {}
  // The rewards have to be taken.
  void BackButtonClick() override {}
};
