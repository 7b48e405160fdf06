// Trades the player's stars for a gift box with two different boosters. The two are drawn once, and
// stay on offer until they are taken.
#pragma once

#include <optional>
#include <utility>

#include "engine/base/action.h"
#include "engine/base/handle.h"

class StarExchange : public Tracked {
 public:
  // Opens the reward window, if the player has the stars. `onExchanged` runs once they are paid.
  void Offer(Action onExchanged = {});

 private:
  void Pay();

  std::optional<std::pair<int, int>> m_boosters;
};
