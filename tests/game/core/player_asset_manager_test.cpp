/*
 * Drives the player's purse through a launched game and compares what it reports with the record
 * in the store. The purse is one shared instance, so amounts build up within a test. Where a call
 * takes a save flag, the tests check memory and store apart.
 */
#include "game/core/player_asset_manager.h"

#include <climits>

#include "game/data/game_data.h"
#include "support/game_test.h"

namespace {

using testing::ElementsAre;

class PlayerAssetManagerTest : public GameTest {
 protected:
  void SetUp() override { Launch(); }

  // Reads the record anew from the store, past the amounts in memory. The result is dereferenced
  // unchecked, so a readable record must exist by then.
  static GameAsset Stored() { return GameData::LoadData()->gameAsset; }

  PlayerAssetManager& wallet = PlayerAssetManager::Instance();
};

TEST_F(PlayerAssetManagerTest, AmountsStopAtTheirLimits) {
  for (int i = 0; i < 2; ++i) {
    wallet.AddCoin(INT_MAX, false);
    wallet.AddStar(INT_MAX, false);
    wallet.AddReservesCoin(INT_MAX, false);
  }
  EXPECT_EQ(wallet.GetCoinSting(), "2,147,483,647");
  EXPECT_EQ(wallet.GetStar(), INT_MAX);
  EXPECT_EQ(wallet.GetReservesCoinSting(), "3,000");

  wallet.SubCoin(INT_MAX - 100, false);
  EXPECT_EQ(wallet.GetCoinSting(), "100");
  wallet.SubCoin(101, false);
  EXPECT_EQ(wallet.GetCoinSting(), "0");
}

TEST_F(PlayerAssetManagerTest, EachExchangeTakesMoreStarsUpToSeventy) {
  for (const int need : {5, 7, 15, 30, 70, 70}) {
    // With a price of 5, four stars fail and the fifth passes; paying the price then brings the
    // stars back to 0 for the next round.
    wallet.AddStar(need - 1, false);
    EXPECT_FALSE(wallet.IsExchangesStar()) << need;
    wallet.AddStar(1, false);
    EXPECT_TRUE(wallet.IsExchangesStar()) << need;
    wallet.SubStar(wallet.GetMaxExchangesStar(), false, false);
    wallet.AddExchangesStar(1, true);
  }
  EXPECT_EQ(Stored().ExchangesStar, 6);
}

TEST_F(PlayerAssetManagerTest, CoinsAreSavedWhenAskedAndBoostersAlways) {
  wallet.AddCoin(10, true);
  wallet.AddCoin(5, false);
  EXPECT_EQ(Stored().MyGold, 10);

  EXPECT_TRUE(wallet.AddItem(0, 3));
  EXPECT_TRUE(wallet.SubItem(2, 1));
  for (const int idx : {-1, 3}) {
    EXPECT_FALSE(wallet.AddItem(idx, 1));
    // A bad index has a count of -1, which is more than -5, so only a check of the index can make
    // this false.
    EXPECT_FALSE(wallet.IsItem(idx, -5));
    EXPECT_EQ(wallet.GetItemCount(idx), -1);
  }
  EXPECT_THAT(Stored().MyItemCnt, ElementsAre(5, 2, 1));

  Launch();
  EXPECT_EQ(wallet.GetCoin(), 15);
  EXPECT_EQ(wallet.GetItemCount(0), 5);
}

}  // namespace
