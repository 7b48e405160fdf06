/*
 * Tests the rules for changes of the wallet on changes made by hand, then the monkey's findings in
 * a running game. The ledger tests pass a WalletChange to WalletLedger::Check, whose answer also
 * depends on what that ledger saw before: windows opened, ads earned and payments already made.
 * The MonkeyTest cases begin with a stretch of play that must be free of faults, then disturb the
 * live game and expect the next Play to return the fault.
 */
#include "playtest/monkey.h"

#include <gmock/gmock.h>

#include "engine/engine.h"
#include "game/core/game_manager.h"
#include "game/data/game_data.h"
#include "game/ui/loading.h"
#include "playtest/wallet_ledger.h"
#include "support/engine_test.h"

namespace {

using enum Holdings::Amount;
using enum WindowIds;
using testing::HasSubstr;
using testing::IsEmpty;
using Delta = std::vector<std::pair<Holdings::Amount, int>>;

// The cases lean on these amounts: with 100 coins, a loss of 101 falls below nothing and a gain of
// 15 reads as "coins 100 became coins 115".
Holdings Wallet() {
  Holdings holdings;
  holdings.amounts = {100, 5, 200, 0, 2, 2, 2, 3};
  return holdings;
}

// Of the stage in play, before and after.
struct BestStars {
  int before = 0;
  int after = 0;
};

// Both sides start as the same wallet and the delta is added to the later one alone, so an amount
// left out of the delta is unchanged.
WalletChange Change(const Delta& delta, std::set<WindowIds> windows,
                    std::optional<int> stage = std::nullopt, BestStars best = {},
                    int64_t frame = 0) {
  WalletChange change{Wallet(),   Wallet(), std::move(windows), stage, best.before,
                      best.after, frame};
  for (const auto& [amount, by] : delta) change.after[amount] += by;
  return change;
}

// What is wrong with the change; empty when a rule explains it.
std::string FaultOf(WalletLedger& ledger, const WalletChange& change) {
  // Check remembers payments in the ledger, so the same change can pass the first time and be
  // refused the second.
  return ledger.Check(change).fault.value_or("");
}

TEST(WalletLedgerTest, AcceptsWhatARuleOfTheGameExplainsAndNothingElse) {
  struct Case {
    const char* what;
    // Empty for a change that a rule explains.
    const char* fault;
    std::set<WindowIds> windows;
    // Without a value the player is in no stage: a hammer spent is explained in stage 3 but not on
    // the map.
    std::optional<int> stage;
    // A clear pays for stars beyond the best so far. From 0 to 2 explains 2 stars and 200 in the
    // bank, from 2 to 3 explains 1 and 100, and from 2 to 2 explains none, so 2 stars there are
    // refused.
    BestStars best;
    Delta delta;
  };
  // clang-format off
  const Case kCases[] = {
      {"a clear of the newest stage", "", {game_result_window}, 3, {0, 2},
       {{Coins, 15}, {Stars, 2}, {Bank, 200}, {NextStage, 1}}},
      {"a third star on a replay", "", {game_result_window}, 2, {2, 3},
       {{Coins, 15}, {Stars, 1}, {Bank, 100}}},
      {"stars earned before pay again", "no rule", {game_result_window}, 2, {2, 2},
       {{Coins, 15}, {Stars, 2}, {Bank, 200}}},
      {"a clear of an older stage moves on", "no rule", {game_result_window}, 2, {},
       {{NextStage, 1}}},
      {"coins with no window", "coins 100 became coins 115", {}, 3, {0, 2}, {{Coins, 15}}},
      {"a purchase", "", {item_buy_window}, 3, {}, {{Coins, -50}, {Bombs, 4}}},
      {"a purchase of two packs", "no rule", {item_buy_window}, 3, {},
       {{Coins, -50}, {Bombs, 4}, {Hammers, 4}}},
      {"a pack for nothing", "no rule", {item_buy_window}, 3, {}, {{Bombs, 4}}},
      {"a continue", "", {game_continue_window}, 3, {}, {{Coins, -30}}},
      {"a continue that pays", "no rule", {game_continue_window}, 3, {}, {{Coins, 30}}},
      {"more than the wallet holds", "below nothing", {game_continue_window}, 3, {},
       {{Coins, -101}}},
      {"an exchange", "", {ad_reward_window}, std::nullopt, {},
       {{Stars, -5}, {Exchanges, 1}, {Hammers, 1}, {Bombs, 1}}},
      {"an exchange for too few stars", "no rule", {ad_reward_window}, std::nullopt, {},
       {{Stars, -4}, {Exchanges, 1}, {Hammers, 1}}},
      {"a daily booster", "", {daily_reward_window}, std::nullopt, {}, {{Lightnings, 1}}},
      {"a daily booster and coins", "no rule", {daily_reward_window}, std::nullopt, {},
       {{Lightnings, 1}, {Coins, 10}}},
      {"a booster used in a stage", "", {}, 3, {}, {{Hammers, -1}}},
      {"a booster lost on the map", "no rule", {}, std::nullopt, {}, {{Hammers, -1}}},
      {"the shop's coins with no ad", "no rule", {shop_window}, std::nullopt, {}, {{Coins, 200}}},
  };
  // clang-format on
  for (const Case& row : kCases) {
    // A new ledger for each row, or a window that paid in one row could be refused in a later one.
    WalletLedger ledger;
    const WalletChange change = Change(row.delta, row.windows, row.stage, row.best);
    const std::string fault = FaultOf(ledger, change);
    if (*row.fault) {
      EXPECT_THAT(fault, HasSubstr(row.fault)) << row.what;
    } else {
      EXPECT_THAT(fault, IsEmpty()) << row.what;
    }
  }
}

TEST(WalletLedgerTest, AWindowPaysOnceForEachOpening) {
  const WalletChange pay = Change({{Lightnings, 1}}, {daily_reward_window});
  WalletLedger ledger;
  EXPECT_THAT(FaultOf(ledger, pay), IsEmpty());
  // The first payment needed no call of Opened; the second is refused until the window is opened
  // again.
  EXPECT_THAT(FaultOf(ledger, pay), HasSubstr("a daily reward pays coins or one booster a second "
                                              "time in one opening of the daily_reward_window"));

  ledger.Opened(daily_reward_window);
  EXPECT_THAT(FaultOf(ledger, pay), IsEmpty());
}

TEST(WalletLedgerTest, ARewardedAdPaysOnceAndSoon) {
  const int64_t earned = 100;
  // No window is open in this change, so the earned ad is all that can explain the coins.
  const auto shopCoinsAt = [](int64_t frame) {
    return Change({{Coins, 200}}, {}, std::nullopt, {}, frame);
  };
  WalletLedger ledger;
  ledger.EarnedAdReward(earned);
  EXPECT_THAT(FaultOf(ledger, shopCoinsAt(earned + 1)), IsEmpty());
  EXPECT_THAT(FaultOf(ledger, shopCoinsAt(earned + 2)), HasSubstr("no rule"));

  // The first reward is spent, so another is earned here; the refusal below then comes from the
  // delay alone, one tick past the limit.
  ledger.EarnedAdReward(earned);
  const int64_t late = earned + Clock::TicksFor(WalletLedger::kAdRewardSeconds) + 1;
  EXPECT_THAT(FaultOf(ledger, shopCoinsAt(late)), HasSubstr("no rule"));
}

TEST(WalletLedgerTest, OnlyAQuestionWipesTheProfile) {
  WalletChange wipe = Change({}, {two_button_window});
  // A wiped profile holds exactly what a new GameData holds.
  wipe.after = Holdings::Of(GameData());
  WalletLedger ledger;
  EXPECT_EQ(ledger.Check(wipe).reason, WalletLedger::kWiped);

  // The same change with the question gone, which shows that the open window is what allows the
  // wipe.
  wipe.windows.clear();
  EXPECT_THAT(FaultOf(ledger, wipe), HasSubstr("no rule"));
}

// The monkey plays the real game for a while before each of these.
class MonkeyTest : public testing::Test {
 protected:
  static constexpr int64_t kWarmUpFrames = 3000;

  MonkeyTest() {
    monkey.Begin();
    // Play returns a fault or nothing. This is an EXPECT because ASSERT can't be used in a
    // constructor.
    EXPECT_EQ(monkey.Play(kWarmUpFrames), std::nullopt);
  }

  static GameData& Save() { return *GameManager::Instance->m_GameData; }

  // Declared before the monkey, which is built from it; members are initialized in the order of
  // their declaration.
  Resources resources{DataFolder()};
  Monkey monkey{resources, /*seed=*/5};
};

TEST_F(MonkeyTest, ACoinThatNoRuleExplainsIsAFaultOfItsFrame) {
  Save().gameAsset.MyGold += 7;
  const auto fault = monkey.Play(10);

  ASSERT_TRUE(fault);
  // The coins appear between two calls of Play, so the first frame after the warm-up must already
  // report them.
  EXPECT_EQ(fault->frame, kWarmUpFrames + 1);
  EXPECT_THAT(fault->what, HasSubstr("no rule of the game explains"));
}

TEST_F(MonkeyTest, ANewLaunchMustFindWhatTheLastOneHeld) {
  // A changed copy is stored while the running game keeps its own stage number, so what is stored
  // and what the monkey last saw differ by one stage.
  GameData stored = Save();
  ++stored.gameInfo.currentStage;
  stored.SaveData();
  // As the system ends it, with no chance to store what it holds.
  TheEngine().quitting.Clear();
  // The handlers must be cleared before this, or the game could store its own state over the
  // changed copy.
  TheEngine().Quit();
  const auto fault = monkey.Play(600);

  ASSERT_TRUE(fault);
  EXPECT_THAT(fault->what, HasSubstr("a new launch lost what the last one held: next stage"));
  // Begin made the first launch, and Play made the second after the quit.
  EXPECT_EQ(monkey.Counts().launches, 2);
}

TEST_F(MonkeyTest, ABusyOverlayThatNeverGoesIsNoWayOn) {
  Loading::Instance->SetShow(true);
  // Twice the limit leaves ample time for the fault to come; Play returns when it finds one.
  const auto fault = monkey.Play(Clock::TicksFor(2 * Monkey::kLongestWithoutWayOn));

  ASSERT_TRUE(fault);
  EXPECT_EQ(fault->what, "no way on for 120 s: at the busy overlay");
}

}  // namespace
