/*
 * Checks every change of the player's holdings against a table of the ways in which the game may
 * pay or charge. Check takes the difference between before and after and looks for the first rule
 * whose window, ranges and extra test all agree with it. Two records keep a rule from paying too
 * often: m_paid holds the rules used since a window was opened, which Opened clears, and
 * m_adRewards holds the ad rewards not yet paid out. A change that no rule explains comes back as
 * a fault.
 */
#include "playtest/wallet_ledger.h"

#include <algorithm>
#include <limits>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "engine/base/names.h"
#include "engine/scene/clock.h"
#include "game/core/player_asset_manager.h"
#include "game/data/game_data.h"
#include "game/ui/windows/item_buy_window.h"

namespace {

using Wallet = PlayerAssetManager;
using enum Holdings::Amount;

// Its negative still fits in an int, so kAnySpending can use it as well.
constexpr int kAny = std::numeric_limits<int>::max();
// Describe looks these up by Amount, so they must stand in the order of that enum. The assertion
// below checks only how many there are.
constexpr const char* kAmountNames[] = {"coins",   "stars", "bank",       "exchanges",
                                        "hammers", "bombs", "lightnings", "next stage"};
static_assert(std::size(kAmountNames) == Holdings::kAmounts);
// Holdings::Of pairs these with the save's MyItemCnt by position, so their order matters.
constexpr Holdings::Amount kBoosters[] = {Hammers, Bombs, Lightnings};

// Both ends are allowed. The default, 0 to 0, means that the amount must not change.
struct Range {
  int least = 0;
  int most = 0;
};

// OncePerOpening counts for each rule and window until the window is opened again; OncePerAd uses
// up one waiting ad reward.
enum class Limit { None, OncePerOpening, OncePerAd };

// A change that the rule allows: each amount within its range (a missing one stays the same),
// while the window is open (anywhere for none), and what `holds` asks of it.
struct Rule {
  // Names the rule in the verdict, and in the fault when it would pay twice.
  const char* reason;
  WindowIds window;
  Limit limit;
  std::vector<std::pair<Holdings::Amount, Range>> ranges;
  // For what ranges cannot say, such as amounts that depend on each other. Null asks nothing more.
  bool (*holds)(const WalletChange& change, const Holdings& delta) = nullptr;

  // Goes over all the amounts, not just the ruled ones, so a change that also touches something
  // the rule does not mention is turned down.
  bool Allows(const Holdings& delta) const {
    for (int amount = 0; amount < Holdings::kAmounts; ++amount) {
      const auto ruled =
          std::ranges::find(ranges, amount, &std::pair<Holdings::Amount, Range>::first);
      const Range range = ruled == ranges.end() ? Range{} : ruled->second;
      if (delta.amounts[amount] < range.least || delta.amounts[amount] > range.most) return false;
    }
    return true;
  }
};

// Counts kinds, not pieces, and a loss counts like a gain: three hammers more and one bomb fewer
// make 2.
int ChangedBoosters(const Holdings& delta) {
  return static_cast<int>(std::ranges::count_if(kBoosters, [&](auto kind) { return delta[kind]; }));
}

// The stage after the one that was cleared, and only when it was the newest.
bool OpensOnlyThePlayedStage(const WalletChange& change, const Holdings& delta) {
  return delta[NextStage] == 0 || change.stage == change.before[NextStage];
}

// Each star pays when it is first earned; the bank fills up to its top.
bool PaysForNewStars(const WalletChange& change, const Holdings& delta) {
  constexpr int kStarCoins[] = {Wallet::RESULT_StAR_COIN1, Wallet::RESULT_StAR_COIN2,
                                Wallet::RESULT_StAR_COIN3};
  int coins = 0;
  // When the best goes from 1 star to 3, the loop runs for stars 1 and 2 and adds the second and
  // third payments. A replay that does no better pays nothing.
  for (int star = std::max(change.bestBefore, 0); star < change.bestAfter; ++star) {
    coins += kStarCoins[std::min(star, static_cast<int>(std::size(kStarCoins)) - 1)];
  }
  const int newStars = std::max(change.bestAfter - change.bestBefore, 0);
  const int bank = change.before[Bank];
  // The bank takes only what still fits: if it lacks less than the new stars would bring, the
  // expected gain is just that remainder, and at the top it is 0.
  const int bankAfter =
      std::min(bank + newStars * Wallet::RESERVES_COIN, Wallet::RESERVES_COIN_MAX);
  return delta[Coins] == coins && delta[Stars] == newStars && delta[Bank] == bankAfter - bank;
}
constexpr Range kAnyGain{0, kAny};
// Ends at -1, so a rule that uses it needs a real expense; kAnyGain also accepts no change.
constexpr Range kAnySpending{-kAny, -1};

const std::vector<Rule>& Rules() {
  using enum WindowIds;
  // The order counts, since the first rule that applies gives the reason, and Check knows a rule
  // by its index. A clear may arrive as one change or as two, the next stage and the coins,
  // because each has a rule with a limit of its own.
  static const std::vector<Rule> rules = {
      {"a clear opens the next stage",
       game_result_window,
       Limit::OncePerOpening,
       {{NextStage, {1, 1}}},
       OpensOnlyThePlayedStage},
      {"a clear pays coins for its new stars, fills the bank and opens the next stage",
       game_result_window,
       Limit::OncePerOpening,
       {{Coins, {0, kAny}}, {Stars, {0, kAny}}, {Bank, {0, kAny}}, {NextStage, {0, 1}}},
       [](const WalletChange& change, const Holdings& delta) {
         return PaysForNewStars(change, delta) && OpensOnlyThePlayedStage(change, delta);
       }},
      {"an ad after a clear pays its coins",
       none,
       Limit::OncePerAd,
       {{Coins, {Wallet::RESULT_AD_COIN, Wallet::RESULT_AD_COIN}}}},
      {"the reward window pays what it shows",
       ad_reward_window,
       Limit::OncePerOpening,
       {{Coins, kAnyGain}, {Hammers, kAnyGain}, {Bombs, kAnyGain}, {Lightnings, kAnyGain}}},
      {"an exchange takes its stars and pays what the reward window shows",
       ad_reward_window,
       Limit::OncePerOpening,
       {{Stars, kAnySpending},
        {Exchanges, {1, 1}},
        {Hammers, kAnyGain},
        {Bombs, kAnyGain},
        {Lightnings, kAnyGain}},
       [](const WalletChange& change, const Holdings& delta) {
         // The price goes by the exchanges made before this one, so it is asked for with the old
         // count. The stars are spent, hence the minus.
         return -delta[Stars] == Wallet::ExchangeNeed(change.before[Exchanges]);
       }},
      {"a daily reward pays coins or one booster",
       daily_reward_window,
       Limit::OncePerOpening,
       {{Coins, kAnyGain}, {Hammers, {0, 1}}, {Bombs, {0, 1}}, {Lightnings, {0, 1}}},
       [](const WalletChange&, const Holdings& delta) {
         // Coins alone give 1 + 0 and one booster 0 + 1; coins together with a booster make 2 and
         // are refused.
         return (delta[Coins] != 0) + ChangedBoosters(delta) == 1;
       }},
      {"the shop pays its free coins after an ad",
       none,
       Limit::OncePerAd,
       {{Coins, {Wallet::SHOP_AD_COIN, Wallet::SHOP_AD_COIN}}}},
      {"a purchase spends coins on a pack of one booster",
       item_buy_window,
       Limit::OncePerOpening,
       {{Coins, kAnySpending},
        {Hammers, {0, ItemBuyWindow::kPackSize}},
        {Bombs, {0, ItemBuyWindow::kPackSize}},
        {Lightnings, {0, ItemBuyWindow::kPackSize}}},
       [](const WalletChange&, const Holdings& delta) {
         // The ranges would let through part of a pack or two kinds at once. Here exactly one kind
         // may change, and by a full pack.
         return ChangedBoosters(delta) == 1 && std::ranges::any_of(kBoosters, [&](auto kind) {
                  return delta[kind] == ItemBuyWindow::kPackSize;
                });
       }},
      {"a continue spends coins",
       game_continue_window,
       Limit::OncePerOpening,
       {{Coins, kAnySpending}}},
      {"a booster is used in a stage",
       none,
       Limit::None,
       {{Hammers, {-1, 0}}, {Bombs, {-1, 0}}, {Lightnings, {-1, 0}}},
       [](const WalletChange& change, const Holdings& delta) {
         // Two kinds used up in a single change fail here, though each is within its range.
         return change.stage && ChangedBoosters(delta) == 1;
       }},
  };
  return rules;
}

// Changes nothing itself: Check uses up a limit only after a rule has been found to apply.
bool Applies(const Rule& rule, const WalletChange& change, const Holdings& delta) {
  if (rule.window != WindowIds::none && !change.windows.contains(rule.window)) return false;
  return rule.Allows(delta) && (!rule.holds || rule.holds(change, delta));
}

WalletLedger::Verdict Accept(std::string_view reason) {
  return {.reason = reason, .fault = std::nullopt};
}

WalletLedger::Verdict Refuse(std::string fault) {
  return {.reason = {}, .fault = std::move(fault)};
}

// From anything to what a new player holds, once a question has made sure.
bool IsWipe(const WalletChange& change) {
  // Compares with the holdings of a fresh GameData, so a wipe that leaves anything behind is not
  // taken for one.
  return change.windows.contains(WindowIds::two_button_window) &&
         change.after == Holdings::Of(GameData());
}

}  // namespace

Holdings Holdings::Of(const GameData& save) {
  const GameAsset& wallet = save.gameAsset;
  Holdings holdings;
  holdings[Coins] = wallet.MyGold;
  holdings[Stars] = wallet.MyStar;
  holdings[Bank] = wallet.MyReservesGold;
  holdings[Exchanges] = wallet.ExchangesStar;
  for (int booster = 0; booster < kBoosterCount; ++booster) {
    holdings[kBoosters[booster]] = wallet.MyItemCnt[booster];
  }
  holdings[NextStage] = save.gameInfo.currentStage;
  return holdings;
}

// Given another, it lists only the amounts that differ from it. Check calls it both ways round to
// write, for example, "coins 500 became coins 400".
std::string Holdings::Describe(const Holdings* other) const {
  std::vector<std::string> parts;
  for (int amount = 0; amount < kAmounts; ++amount) {
    if (other && other->amounts[amount] == amounts[amount]) continue;
    parts.push_back(fmt::format("{} {}", kAmountNames[amount], amounts[amount]));
  }
  return fmt::format("{}", fmt::join(parts, ", "));
}

// A new opening may pay again, so what the window's rules have used up is forgotten.
void WalletLedger::Opened(WindowIds window) {
  m_paid.erase(window);
}

WalletLedger::Verdict WalletLedger::Check(const WalletChange& change) {
  // Leaves before a limit or an ad reward can be used up for nothing.
  if (change.after == change.before) return {};
  const std::string shown = fmt::format("{} became {}", change.before.Describe(&change.after),
                                        change.after.Describe(&change.before));
  // Comes before the rules, since a purchase from 50 coins down to -50 would fit the range for
  // spending.
  if (std::ranges::any_of(change.after.amounts, [](int amount) { return amount < 0; })) {
    return Refuse("the wallet went below nothing: " + shown);
  }
  // Must come before the rules as well: a wipe can move all the amounts at once, which they are
  // not made to explain.
  if (IsWipe(change)) return Accept(kWiped);

  Holdings delta;
  for (int amount = 0; amount < Holdings::kAmounts; ++amount) {
    delta.amounts[amount] = change.after.amounts[amount] - change.before.amounts[amount];
  }
  // Ad rewards from before this frame have lapsed. The loop drops them from the front and stops at
  // the first that is recent enough, so it counts on the oldest standing first.
  const int64_t lastAdFrame = change.frame - Clock::TicksFor(kAdRewardSeconds);
  while (!m_adRewards.empty() && m_adRewards.front() < lastAdFrame) m_adRewards.pop_front();

  // Remembered rather than refused at once, because a later rule may still explain the change. If
  // none does, the fault can say that this one paid twice.
  const Rule* paidAlready = nullptr;
  const std::vector<Rule>& rules = Rules();
  for (int index = 0; index < std::ssize(rules); ++index) {
    const Rule& rule = rules[index];
    if (!Applies(rule, change, delta)) continue;
    if (rule.limit == Limit::OncePerAd) {
      // Both ad rules draw on the same rewards, so one ad cannot pay for the clear and for the
      // shop.
      if (m_adRewards.empty()) continue;
      m_adRewards.pop_front();
    } else if (rule.limit == Limit::OncePerOpening && !m_paid[rule.window].insert(index).second) {
      paidAlready = &rule;
      continue;
    }
    return Accept(rule.reason);
  }
  if (paidAlready) {
    return Refuse(fmt::format("{} a second time in one opening of the {}: {}", paidAlready->reason,
                              EnumName(paidAlready->window), shown));
  }
  return Refuse("no rule of the game explains a change: " + shown);
}
