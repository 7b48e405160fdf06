// Every road by which the player is given or sold something, played through the pointer, ending in
// the wallet and in the stored wallet that the next launch finds.
#include "engine/input/input.h"
#include "engine/text/text.h"
#include "game/core/game_manager.h"
#include "game/core/player_asset_manager.h"
#include "game/core/time_manager.h"
#include "game/data/game_data.h"
#include "game/data/local_text.h"
#include "game/data/table_data_manager.h"
#include "game/services/ad_manager.h"
#include "game/ui/windows/ad_reward_window.h"
#include "game/ui/windows/item_buy_window.h"
#include "game/ui/windows/shop_window.h"
#include "game/ui/windows/window_manager.h"
#include "game/util/numbers.h"
#include "host/services/local_ads.h"
#include "support/game_test.h"

namespace {

using enum WindowIds;
using Kind = AdRewardWindow::ItemType;

// A snapshot of the parts a reward can change, with a defaulted equality so that one comparison
// covers the coins and the three boosters together. Stars are not in it, so a test that spends
// them checks MyStar by itself.
struct Wallet {
  int coins = 0;
  std::array<int, 3> boosters{};
  bool operator==(const Wallet&) const = default;
};

// Lets a failed comparison print both wallets in words. It has to stay in the same namespace as
// Wallet, where argument-dependent lookup finds it.
std::ostream& operator<<(std::ostream& out, const Wallet& wallet) {
  return out << wallet.coins << " coins, boosters " << wallet.boosters[0] << " "
             << wallet.boosters[1] << " " << wallet.boosters[2];
}

// Copies the numbers out, so a wallet taken before a payment stays as it was while the game goes
// on changing the asset.
Wallet Of(const GameAsset& asset) {
  return {asset.MyGold, {asset.MyItemCnt[0], asset.MyItemCnt[1], asset.MyItemCnt[2]}};
}

// Held reads the wallet in memory and Stored the one on disk. Comparing the two after a payment
// shows whether the payment was also saved.
class RewardWindowTest : public GameTest {
 protected:
  static constexpr int kCoins = 100;

  // On the map, online, with a rewarded ad loaded, the day's gift taken and a known wallet.
  RewardWindowTest() {
    host.isNetworkReachable = true;
    Launch();
    // Windows that the launch itself opened would otherwise lie in the way of the first tap.
    Windows().CloseAll();
    StepUntil([] { return AdManager::IsRewardedAdReady(); });
    // With the day's gift still due, a relaunch inside a test would bring it up and change the
    // wallet that the test compares.
    TimeManager::Instance->SetDailyReward();
    // Written straight into the asset, which stores nothing, so the save that follows is what
    // makes Held and Stored start out equal.
    Asset().MyGold = kCoins;
    GameManager::Instance->m_GameData->SaveData();
  }

  static WindowManager& Windows() { return *WindowManager::Instance; }
  static GameAsset& Asset() { return GameManager::Instance->m_GameData->gameAsset; }
  static Wallet Held() { return Of(Asset()); }
  // Loads the data anew on each call instead of asking the GameManager, so a payment made in
  // memory but never saved shows as a difference from Held.
  static Wallet Stored() { return Of(GameData::LoadData()->gameAsset); }
  // Takes the wallet by value, so the caller's own copy is unchanged. 100 coins plus 150 and {0,
  // 1, 0} gives 250 coins and one more of the second booster; a price is passed as a negative
  // number of coins.
  static Wallet Plus(Wallet wallet, int coins, std::array<int, 3> boosters) {
    wallet.coins += coins;
    for (size_t i = 0; i < boosters.size(); ++i) wallet.boosters[i] += boosters[i];
    return wallet;
  }
  // Both pointers are dereferenced unchecked, so the window must exist and the path must be
  // spelled as in the scene. A wrong path ends in a crash, not in a failed expectation.
  static SceneObject& Part(WindowIds id, const std::string& path) {
    return *Windows().GetWindow(id)->Object().Find(path);
  }
  static std::string TextOf(WindowIds id, const std::string& path) {
    return Part(id, path).GetComponent<Text>()->GetText();
  }
  // Once the opening clip is over.
  void Tap(WindowIds id, const std::string& path) {
    StepSeconds(kSettleSeconds);
    finger->Tap(Part(id, path));
    // The second wait lets whatever the tap began play out, so a test can check the outcome on its
    // next line.
    StepSeconds(kSettleSeconds);
  }
  // Pressed twice within a tick, as a hasty player does.
  void DoubleTap(WindowIds id, const std::string& path) {
    StepSeconds(kSettleSeconds);
    // Worked out once, before the first press, so that the second press lands on the same spot
    // even if the first has already set the window moving.
    const Vec2 point = Finger::ScreenPointOf(Part(id, path));
    for (int i = 0; i < 2; ++i) {
      engine->GetInput().Push(PointerPressed{point});
      engine->GetInput().Push(PointerReleased{point});
    }
    // Both presses are queued before this one step, so the game meets them in the same tick. There
    // is no settling afterwards, which lets Mash follow up while the window is still closing.
    Step();
  }
  // And then the back key, while the window closes.
  void Mash(WindowIds id, const std::string& path) {
    DoubleTap(id, path);
    PressBack();
    StepSeconds(kSettleSeconds);
  }
  // The ad plays to its end, and is closed.
  void WatchAd() {
    // The tap asks for the ad, and it may take some frames to appear. Counting the seconds before
    // it is on screen would close it too early.
    StepUntil([] { return AdManager::IsAdOnScreen(); });
    // One second more than the countdown, so that the ad has run out before it is closed.
    StepSeconds(LocalAds::kCountdownSeconds + 1);
    host.services.ads.CloseFullScreen();
    StepUntil([] { return !AdManager::IsAdOnScreen(); });
    StepSeconds(kSettleSeconds);
  }

  static constexpr float kSettleSeconds = 1;
};

// The gifts run one after another through the same window, and each pass is measured against the
// wallet it started with.
TEST_F(RewardWindowTest, EachWayOfTakingAGiftPaysItsSlotsOnceAndTheNextLaunchKeepsThem) {
  const struct {
    const char* name;
    Kind first, second;
    int count1, count2;
    // Left empty for a plain gift, where the ad doubles both slots: 150 coins and 1 bomb become
    // 300 and 2. When set, the ad pays this slot on top and doubles nothing: 4 coins stay 4, and 2
    // of Item3 are added.
    std::optional<std::pair<Kind, int>> adSlot;
    bool watchesAd;
    // What the wallet gains, sorted by kind. In the box with coins for the ad, 3 from the first
    // slot and 50 from the ad slot make 53.
    int coins;
    std::array<int, 3> boosters;
    // What the callback is told, sorted by slot: first, second, ad. Two boosters doubled are
    // therefore {2, 2, 0} here, but {2, 0, 2} in the wallet.
    std::array<int, 3> told;
  } gifts[] = {
      {"coins and a bomb", Kind::Gold, Kind::Item2, 150, 1, {}, false, 150, {0, 1, 0}, {150, 1, 0}},
      {"doubled by the ad", Kind::Gold, Kind::Item2, 150, 1, {}, true, 300, {0, 2, 0}, {300, 2, 0}},
      {"two boosters doubled", Kind::Item1, Kind::Item3, 1, 1, {}, true, 0, {2, 0, 2}, {2, 2, 0}},
      {"box, no ad", Kind::Gold, Kind::None, 4, 0, {{Kind::Item3, 2}}, false, 4, {}, {4, 0, 0}},
      {"box and its ad",
       Kind::Gold,
       Kind::None,
       4,
       0,
       {{Kind::Item3, 2}},
       true,
       4,
       {0, 0, 2},
       {4, 0, 2}},
      {"box with coins for the ad",
       Kind::Gold,
       Kind::None,
       3,
       0,
       {{Kind::Gold, 50}},
       true,
       53,
       {},
       {3, 0, 50}},
      {"box with an empty prize",
       Kind::Gold,
       Kind::None,
       2,
       0,
       {{Kind::None, 0}},
       true,
       2,
       {},
       {2, 0, 0}},
  };
  for (const auto& gift : gifts) {
    SCOPED_TRACE(gift.name);
    // Taken anew in each pass, because the gifts pile up in one wallet.
    const Wallet before = Held();
    std::vector<std::array<int, 3>> told;
    auto& window = *Windows().Open<AdRewardWindow>(ad_reward_window);
    // The callback holds a reference to told, which lives for one pass, so the pass waits for the
    // window to close before it ends.
    window.SetItem("title", "info", gift.first, gift.second, gift.count1, gift.count2,
                   [&](int a, int b, int c) {
                     told.push_back({a, b, c});
                   });
    if (gift.adSlot) window.SetAdItem(gift.adSlot->first, gift.adSlot->second);

    // Back is pressed while the gift is still wrapped. The tap on Open can work only if the window
    // has stayed.
    PressBack();
    Tap(ad_reward_window, "Panel/Open");
    ASSERT_TRUE(Part(ad_reward_window, "Panel/Receive").IsActiveSelf());
    if (gift.watchesAd) {
      Tap(ad_reward_window, "Panel/Ad");
      WatchAd();
      // With the button gone, a second ad cannot double the gift again.
      EXPECT_FALSE(Part(ad_reward_window, "Panel/Ad").IsActiveSelf());
    }
    EXPECT_EQ(Held(), before) << "nothing is paid before the gift is taken";
    Mash(ad_reward_window, "Panel/Receive");
    StepUntil([] { return !Windows().IsActive(ad_reward_window); });

    // One element in the matcher means exactly one call, so a callback repeated by the second
    // press or the back key fails here.
    EXPECT_THAT(told, testing::ElementsAre(gift.told));
    EXPECT_EQ(Held(), Plus(before, gift.coins, gift.boosters));
    EXPECT_EQ(Stored(), Held());
    // A watched ad is used up, and the next pass may need another. When none was watched the wait
    // ends at once.
    StepUntil([] { return AdManager::IsRewardedAdReady(); });
  }
  // The wallet now holds the sum of the seven gifts, so a single relaunch checks that they were
  // all kept.
  const Wallet kept = Held();
  Launch();
  EXPECT_EQ(Held(), kept);
}

// The map's two gifts, from the tap or the visit that brings them to the wallet that the next
// launch finds.
TEST_F(RewardWindowTest, TheMapsStarExchangeAndHotTimeGiftEndInTheStoredWallet) {
  using namespace std::chrono;
  Launch();  // A first launch goes straight into the first stage.
  Windows().CloseAll();
  Step();
  PlayerAssetManager& wallet = PlayerAssetManager::Instance();
  const int step = wallet.GetMaxExchangesStar();
  // One star more than an exchange takes. The single star left at the end shows that exactly one
  // exchange was charged and that the remainder was not swept away.
  Asset().MyStar = step + 1;
  const Wallet beforeStars = Held();
  finger->Tap(At("Canvas/Map/Header/Stars"));
  Step();
  ASSERT_TRUE(Windows().IsActive(ad_reward_window));
  Tap(ad_reward_window, "Panel/Open");
  Mash(ad_reward_window, "Panel/Receive");
  StepUntil([] { return !Windows().IsActive(ad_reward_window); });
  const Wallet afterStars = Held();
  EXPECT_EQ(afterStars.coins, beforeStars.coins);
  // Which boosters come is left open. A gain of 0 or 1 in each slot and a total of 2 can only mean
  // one each of two different kinds.
  int boosters = 0;
  for (size_t i = 0; i < afterStars.boosters.size(); ++i) {
    const int gained = afterStars.boosters[i] - beforeStars.boosters[i];
    EXPECT_THAT(gained, testing::AnyOf(0, 1)) << "two different boosters";
    boosters += gained;
  }
  EXPECT_EQ(boosters, 2);
  EXPECT_EQ(Asset().MyStar, 1) << "the exchange spends its stars once";
  EXPECT_EQ(GameData::LoadData()->gameAsset.MyStar, 1);
  EXPECT_EQ(Stored(), afterStars);

  // Noon of a new day: the map opens on the hot-time gift.
  host.utcNow = floor<days>(host.utcNow) + days(3) + hours(12) - host.utcOffset;
  // The clock is moved before the launch because the gift is decided as the map opens. With an
  // offset of nine hours, the sum above gives 03:00 UTC, which is noon on the player's clock.
  Launch();
  ASSERT_TRUE(Windows().IsActive(ad_reward_window));
  Tap(ad_reward_window, "Panel/Open");
  Mash(ad_reward_window, "Panel/Receive");
  StepUntil([] { return !Windows().IsActive(ad_reward_window); });
  EXPECT_EQ(Held(), Plus(afterStars, PlayerAssetManager::HOT_TIME_COIN, {}));
  EXPECT_EQ(Stored(), Held());
  TimeManager::Instance->SetDailyReward();  // So that the relaunch brings no daily gift.
  const Wallet kept = Held();
  Launch();
  EXPECT_EQ(Held(), kept);
}

TEST_F(RewardWindowTest, WithNoAdReadyTheGiftWaitsUntouchedBehindANotice) {
  // Stalling comes before the loaded ad is used up; the other way round, a replacement could be
  // ready by the time the gift is opened.
  host.services.ads.stallsLoads = true;
  // Shown with an empty reward, merely to spend the ad that the fixture waited for.
  AdManager::Instance->ShowRewardedVideo("Shop", [] {});
  WatchAd();
  ASSERT_FALSE(AdManager::IsRewardedAdReady());
  auto& window = *Windows().Open<AdRewardWindow>(ad_reward_window);
  window.SetItem("title", "info", Kind::Gold, Kind::None, 5, 0, nullptr);
  Tap(ad_reward_window, "Panel/Open");
  Tap(ad_reward_window, "Panel/Ad");

  EXPECT_TRUE(Windows().IsActive(notice_window));
  EXPECT_EQ(TextOf(notice_window, "Panel/Card/Message"), LocalText(199));
  // The button stays, so the player can try again later, and the count below is still 5 and not a
  // doubled 10.
  EXPECT_TRUE(Part(ad_reward_window, "Panel/Ad").IsActiveSelf());
  EXPECT_EQ(TextOf(ad_reward_window, "Panel/Slot1/Count/Label"), "x5");
}

TEST_F(RewardWindowTest, ABoosterPackIsSoldOnceForItsPriceAndAShortPurseLeadsToTheShop) {
  const int price = TableDataManager::Instance().m_buyprice[5].buyprice;
  // The two sides of the limit: one coin short, then exactly enough. The sale comes second, so its
  // result is what the relaunch is compared with.
  for (const int coins : {price - 1, price}) {
    SCOPED_TRACE(testing::Message() << coins << " coins");
    Asset().MyGold = coins;
    const Wallet before = Held();
    auto& window = *Windows().Open<ItemBuyWindow>(item_buy_window);
    window.SetItem(1);
    EXPECT_EQ(TextOf(item_buy_window, "Panel/Buy/Price/Label"), std::to_string(price));
    EXPECT_TRUE(Part(item_buy_window, "Panel/Well/Bomb").IsActiveSelf());
    EXPECT_FALSE(Part(item_buy_window, "Panel/Well/Hammer").IsActiveSelf());

    // The exact price leaves an empty purse, so a second press that counted would find too few
    // coins and open the shop, which is checked below.
    DoubleTap(item_buy_window, "Panel/Buy");
    StepUntil([] { return !Windows().IsActive(item_buy_window); });
    const bool isSold = coins >= price;
    EXPECT_EQ(Held(), isSold ? Plus(before, -price, {0, ItemBuyWindow::kPackSize, 0}) : before);
    EXPECT_EQ(Windows().IsActive(shop_window), !isSold);
    // The short purse has left the shop open, and it must not cover the next pass.
    Windows().CloseAll();
  }
  // The test has not saved this wallet itself, so the relaunch can find it only if the sale did.
  const Wallet kept = Held();
  Launch();
  EXPECT_EQ(Held(), kept);
}

TEST_F(RewardWindowTest, TheShopsFreeCoinsComeOnceForAnAdAndThenCoolDownAcrossALaunch) {
  Windows().Open(shop_window);
  const std::string kTime = "Panel/Free/Cooling/Label";
  EXPECT_FALSE(Part(shop_window, "Panel/Free/Cooling").IsActiveSelf());
  Tap(shop_window, "Panel/Free");
  ASSERT_TRUE(Windows().IsActive(two_button_window));
  Tap(two_button_window, "Panel/Ok");
  WatchAd();

  EXPECT_EQ(Held().coins, kCoins + PlayerAssetManager::SHOP_AD_COIN);
  EXPECT_EQ(Stored(), Held());
  EXPECT_EQ(TextOf(shop_window, "Panel/Wallet/Coins/Count"), FormatGrouped(Held().coins));
  EXPECT_TRUE(Part(shop_window, "Panel/Free/Cooling").IsActiveSelf());
  // Time goes on while the ad closes and the window settles, so the label is not pinned to one
  // second. The pattern must match the whole text, from 02:50 to 02:59.
  EXPECT_THAT(TextOf(shop_window, kTime), testing::MatchesRegex("02:5[0-9]"));

  Tap(shop_window, "Panel/Free");
  EXPECT_FALSE(Windows().IsActive(two_button_window)) << "cooling down";
  const Wallet kept = Held();
  Launch();
  EXPECT_EQ(Held(), kept);
  // The wait itself has to survive the launch too, or restarting the game would be a way round it.
  EXPECT_TRUE(TimeManager::Instance->IsAdCoinCoolTime());
}

TEST_F(RewardWindowTest, TheShopCountsFreeCoinsUpInStepsAndEndsOnTheTrueTotal) {
  const struct {
    int amount;
    // One label per frame, counted from 100 coins. Adding 99 goes up in twenties to 200, one too
    // many, and the last label corrects it to 199; adding 200 goes up in fifties and rests on 300.
    std::vector<std::string> shown;
  } countUps[] = {
      {200, {"150", "200", "250", "300", "300"}},
      {150, {"150", "200", "250", "250"}},
      {99, {"120", "140", "160", "180", "200", "199"}},
  };
  auto& shop = *Windows().Open<ShopWindow>(shop_window);
  for (const auto& countUp : countUps) {
    SCOPED_TRACE(countUp.amount);
    Asset().MyGold = kCoins;
    // The window stays open from pass to pass, so it is set up again by hand to start counting
    // from the reset wallet.
    shop.OnInit();
    std::vector<std::string> shown;
    shop.GoldSetting(countUp.amount);
    // The label is read before the step, so the first entry is what GoldSetting shows before a
    // frame has gone by.
    for (size_t frame = 0; frame < countUp.shown.size(); ++frame) {
      shown.push_back(TextOf(shop_window, "Panel/Wallet/Coins/Count"));
      Step();
    }
    EXPECT_EQ(shown, countUp.shown);
  }
}

TEST_F(RewardWindowTest, ThePacksFillTheRowsInOrderWithSaleAmountsAndBadgesAndSpareRowsHide) {
  // A reference to the live table, not a copy, so it has to be filled before the shop opens and
  // reads it.
  std::vector<ShopList>& table = TableDataManager::Instance().m_ShopList;
  const auto pack = [](int index, int saletype, int gold, int item1, int saleitem1, int display) {
    ShopList row;
    row.index = index;
    row.saletype = saletype;
    row.gold = gold;
    row.item1 = item1;
    row.saleitem1 = saleitem1;
    row.display = display;
    return row;
  };
  // The display value sets the order, not the position in the table. Packs 0, 1 and 2 have display
  // 2, 0 and 1, so the rows get packs 1, 2 and 0.
  table = {pack(0, 0, 600, 0, 0, 2), pack(1, 2, 2000, 4, 0, 0), pack(2, 1, 1000, 2, 3, 1)};
  auto& shop = *Windows().Open<ShopWindow>(shop_window);
  const auto row = [](const std::string& name) -> ShopItem& {
    return *Part(shop_window, "Panel/" + name).GetComponent<ShopItem>();
  };
  EXPECT_EQ(row("Featured").shopList.index, 1);
  EXPECT_EQ(row("Bundle1").shopList.index, 2);
  EXPECT_EQ(row("Bundle2").shopList.index, 0);
  for (const char* spare : {"Coins1", "Coins2", "Coins3", "Coins4"}) {
    EXPECT_FALSE(Part(shop_window, std::string("Panel/") + spare).IsActiveSelf()) << spare;
  }

  ShopItem& bundle = row("Bundle1");
  // In a sale, an amount is struck out only where the pack has a sale amount: 2 boosters become 3,
  // while the coins show as usual. The sale badge then takes the place of the pack's own.
  bundle.ItemSettting(true);
  EXPECT_EQ(bundle.coinLabel->GetText(), "x1,000") << "no sale amount for the coins";
  EXPECT_EQ(bundle.itemLabels[0]->GetText(), "x<s>2</s>\n3");
  EXPECT_TRUE(bundle.shopsale->IsActiveSelf());
  EXPECT_FALSE(bundle.mostpopular->IsActiveSelf());
  bundle.ItemSettting(false);
  EXPECT_EQ(bundle.itemLabels[0]->GetText(), "x2");
  EXPECT_FALSE(bundle.shopsale->IsActiveSelf());
  EXPECT_TRUE(bundle.mostpopular->IsActiveSelf());
  EXPECT_FALSE(bundle.bestvalue->IsActiveSelf());
  shop.BackButtonClick();
}

// The hot-time sale ends at 13:00, but a shop opened before then keeps its sale labels.
TEST_F(RewardWindowTest, TheShopTakesTheSaleAsItOpensAndKeepsItForTheVisit) {
  using namespace std::chrono;
  // The offset is added before rounding down so that the day is the player's. At 20:00 UTC with
  // nine hours of offset it is already tomorrow, and 12:59 there is 03:59 UTC.
  const auto atLocal = [&](minutes timeOfDay) {
    host.utcNow = floor<days>(host.utcNow + host.utcOffset) + timeOfDay - host.utcOffset;
  };
  const auto featuredCoins = [] { return TextOf(shop_window, "Panel/Featured/Coins/Amount"); };
  // These amounts come from the loaded table, which this test leaves alone, so a change to the
  // featured pack there changes both strings.
  const std::string sale = "x<s>2,000</s>\n3,000";
  const std::string plain = "x2,000";

  atLocal(12h + 59min);
  Windows().Open(shop_window);
  EXPECT_EQ(featuredCoins(), sale);
  EXPECT_TRUE(Part(shop_window, "Panel/Featured/Sale").IsActiveSelf());
  // Ninety seconds from 12:59 carries the clock past the end of the sale with the shop still open.
  StepSeconds(90);
  EXPECT_EQ(featuredCoins(), sale) << "still the visit that began in the sale";
  PressBack();
  StepUntil([] { return !Windows().IsActive(shop_window); });

  Windows().Open(shop_window);
  EXPECT_EQ(featuredCoins(), plain);
  EXPECT_FALSE(Part(shop_window, "Panel/Featured/Sale").IsActiveSelf());
}

TEST_F(RewardWindowTest, TheDailyGiftPaysOneRowAsItOpensAndAnEmptyTableLeavesTheDayAlone) {
  std::vector<DailyReward>& table = TableDataManager::Instance().m_DailyReward;
  // One row at most per table, so it is certain which one is paid. Type 0 pays its number in
  // coins; type 1 pays one booster, the number being its slot. Slot 3 does not exist, so that row
  // pays nothing yet uses up the day.
  const struct {
    std::vector<DailyReward> rows;
    int coins;
    std::array<int, 3> boosters;
    std::string label;  // A row that pays nothing leaves it as it was.
    bool usesDay;
  } days[] = {
      {{{0, 0, 70}}, 70, {}, "70", true},
      {{{0, 1, 2}}, 0, {0, 0, 1}, LocalText(50) + " x1", true},
      {{{0, 1, 3}}, 0, {}, LocalText(50) + " x1", true},
      {{}, 0, {}, LocalText(50) + " x1", false},
  };
  // The order matters: the last two passes expect the label that the second one left behind.
  for (const auto& day : days) {
    SCOPED_TRACE(day.label);
    table = day.rows;
    host.utcNow += std::chrono::hours(24);
    ASSERT_TRUE(TimeManager::Instance->IsDailyReward());
    const Wallet before = Held();
    Windows().Open(daily_reward_window);

    // Checked before any tap, as the gift is paid on opening and Collect merely closes the window.
    EXPECT_EQ(Held(), Plus(before, day.coins, day.boosters));
    EXPECT_EQ(Stored(), Held());
    EXPECT_EQ(TextOf(daily_reward_window, "Panel/Amount/Label"), day.label);
    EXPECT_EQ(TimeManager::Instance->IsDailyReward(), !day.usesDay);
    Mash(daily_reward_window, "Panel/Collect");
    EXPECT_FALSE(Windows().IsActive(daily_reward_window));
    EXPECT_EQ(Held(), Plus(before, day.coins, day.boosters)) << "closing pays nothing more";
  }
}

// Ten first clears with two stars each, and the poorest coin row of one day's gift.
TEST_F(RewardWindowTest, APlayerWhoWatchesNoAdsAffordsAPackOrAPaidContinueInTenStages) {
  constexpr int kStages = 10;
  const TableDataManager& tables = TableDataManager::Instance();
  // Starts at the largest int to mean that no coin row has been found. The assertion after the
  // loop stops the test then, before the sum below could overflow.
  int poorestDay = std::numeric_limits<int>::max();
  for (const DailyReward& row : tables.m_DailyReward) {
    if (row.type == 0) poorestDay = std::min(poorestDay, row.reward);
  }
  ASSERT_NE(poorestDay, std::numeric_limits<int>::max());
  const int earned =
      kStages * (PlayerAssetManager::RESULT_StAR_COIN1 + PlayerAssetManager::RESULT_StAR_COIN2) +
      poorestDay;

  const auto& prices = tables.m_buyprice;
  // The rows below are picked by number, so a table that grows or shrinks must stop the test here
  // before the wrong prices are judged.
  ASSERT_EQ(prices.size(), 7u);
  constexpr size_t kFirstPaidContinue = 2;
  for (const size_t row : {kFirstPaidContinue, size_t{4}, size_t{5}, size_t{6}}) {
    SCOPED_TRACE(prices[row].type);
    EXPECT_LE(prices[row].buyprice, earned);
    // Integer division rounds down: with 181 earned, a price passes from 91 up to 181.
    EXPECT_GT(prices[row].buyprice, earned / 2) << "so cheap that coins would mean nothing";
  }
}

}  // namespace
