// Watches the player's wallet and progress from one frame to the next, and accepts a change only
// when one of the game's rules explains it: a clear pays its new stars, a purchase spends coins on
// a pack, a continue spends coins, a gift pays what its window shows, a rewarded ad that ran to its
// end pays once. Most pay at most once for each opening of their window. Any other change is a
// fault.
#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "game/ui/windows/window_ids.h"

class GameData;

// What the wallet and the progress hold at one moment.
struct Holdings {
  enum Amount { Coins, Stars, Bank, Exchanges, Hammers, Bombs, Lightnings, NextStage, kAmounts };

  static Holdings Of(const GameData& save);
  // "coins 120, stars 3, ...", leaving out what is the same in both when there is another.
  std::string Describe(const Holdings* other = nullptr) const;

  int& operator[](Amount amount) { return amounts[amount]; }
  int operator[](Amount amount) const { return amounts[amount]; }
  bool operator==(const Holdings&) const = default;

  std::array<int, kAmounts> amounts{};
};

// One frame's change, and what the game showed around it.
struct WalletChange {
  Holdings before;
  Holdings after;
  // The windows that were open before the frame or after it.
  std::set<WindowIds> windows;
  // The stage being played, if any, and its best stars before and after the frame.
  std::optional<int> stage;
  int bestBefore = 0;
  int bestAfter = 0;
  int64_t frame = 0;
};

class WalletLedger {
 public:
  // The reason for a profile that the player wiped: it holds what a new player's does.
  static constexpr std::string_view kWiped = "the player wipes the profile";

  struct Verdict {
    // The rule that explains the change; empty when none does.
    std::string_view reason;
    std::optional<std::string> fault;
  };

  // How long after a rewarded ad its reward may come, in game time.
  static constexpr float kAdRewardSeconds = 10;

  // A window has opened anew: what it pays, it may pay again.
  void Opened(WindowIds window);
  // A rewarded ad ran to its end in this frame.
  void EarnedAdReward(int64_t frame) { m_adRewards.push_back(frame); }
  Verdict Check(const WalletChange& change);

 private:
  // The rules that have paid in the present opening of each window.
  std::map<WindowIds, std::set<int>> m_paid;
  // The frames in which rewarded ads ended that have not paid yet.
  std::deque<int64_t> m_adRewards;
};
