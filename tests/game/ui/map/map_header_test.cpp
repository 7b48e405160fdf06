/*
 * Changes the player's coins, stars and bank on the map and reads the result from the header's
 * texts and pulsing icons. Coins count up over several frames, whereas stars and bank are read
 * straight after the change.
 */
#include "engine/text/text.h"
#include "game/core/game_manager.h"
#include "game/core/player_asset_manager.h"
#include "game/data/game_data.h"
#include "game/ui/widgets/placement_tweens.h"
#include "game/ui/windows/window_manager.h"
#include "support/game_test.h"

namespace {

class MapHeaderTest : public GameTest {
 protected:
  MapHeaderTest() {
    // A bare window stands in for the shop, since the tests ask only whether it opens.
    resources.AddFile("ui/shop_window.json", R"({"NormalWindow": {}})");
    Launch();
    Launch();
    WindowManager::Instance->CloseAll();
    Step();
  }

  std::string Shows(const std::string& field) {
    return At("Canvas/Map/Header/" + field + "/Amount").GetComponent<Text>()->GetText();
  }
  bool Pulses(const std::string& field) {
    return At("Canvas/Map/Header/" + field + "/Icon").GetComponent<DOTweenScale>()->IsEnabled();
  }

  static PlayerAssetManager& Wallet() { return PlayerAssetManager::Instance(); }
};

TEST_F(MapHeaderTest, CoinsThatArriveOnTheMapCountUpInStepsThatSuitTheGift) {
  // The step grows with the gift: 20 a frame for 99, 50 for 120 and 200 for 700. A count may
  // overshoot, as 1150 does for a total of 1120, and the next frame then shows the exact total,
  // the one value written with a comma.
  const std::pair<int, std::vector<std::string>> countUps[] = {
      {120, {"1050", "1100", "1150", "1,120"}},
      {99, {"1020", "1040", "1060", "1080", "1100", "1,099"}},
      {700, {"1200", "1400", "1600", "1800", "1,700"}},
  };
  for (const auto& [gift, expected] : countUps) {
    Wallet().SubCoin(Wallet().GetCoin(), /*isSave=*/true);
    Wallet().AddCoin(1000, /*isSave=*/true);
    // Lets the count-up to 1000 run out, so that the gift starts from a resting header.
    Step(10);
    std::vector<std::string> shown;
    Wallet().AddCoin(gift, /*isSave=*/true);
    // Read before stepping, because the first step of the count shows in the very frame of the
    // gift.
    for (size_t frame = 0; frame < expected.size(); ++frame) {
      shown.push_back(Shows("Coins"));
      Step();
    }
    EXPECT_EQ(shown, expected) << gift;
    EXPECT_EQ(Shows("Coins"), expected.back());
  }
}

TEST_F(MapHeaderTest, StarsAndTheBankShowHowFarTheyAreFromTheirGoalAndPulseOnReaching) {
  Wallet().AddStar(4, /*isSave=*/true);
  Wallet().UpdateReservesCoin(2900, /*isSave=*/true);
  EXPECT_EQ(Shows("Stars"), "4/5");
  EXPECT_EQ(Shows("Bank"), "2,900/3,000");
  EXPECT_FALSE(Pulses("Stars"));
  EXPECT_FALSE(Pulses("Bank"));

  Wallet().AddStar(1, /*isSave=*/true);
  // At its goal the bank drops the "/3,000" and shows the amount alone, while the stars keep their
  // "/5".
  Wallet().AddReservesCoin(PlayerAssetManager::RESERVES_COIN, /*isSave=*/true);
  EXPECT_EQ(Shows("Stars"), "5/5");
  EXPECT_EQ(Shows("Bank"), "3,000");
  EXPECT_TRUE(Pulses("Stars"));
  EXPECT_TRUE(Pulses("Bank"));
}

TEST_F(MapHeaderTest, ATapOnTheCoinsOrTheShopOpensTheShop) {
  for (const char* button : {"Coins", "Coins/Plus", "Shop"}) {
    finger->Tap(At(std::string("Canvas/Map/Header/") + button));
    Step();
    EXPECT_TRUE(WindowManager::Instance->IsActive(WindowIds::shop_window)) << button;
    WindowManager::Instance->CloseAll();
  }
}

}  // namespace
