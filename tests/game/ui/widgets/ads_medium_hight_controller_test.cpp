/*
 * Checks that the quit window's panel is lifted onto the bottom banner when the game is online and
 * not ad-free, and stays at 0 otherwise.
 */
#include "game/core/game_manager.h"
#include "game/data/game_data.h"
#include "game/services/ad_manager.h"
#include "game/ui/windows/window_manager.h"
#include "support/game_test.h"

namespace {

class AdsMediumHightControllerTest : public GameTest {};

// The quit window shows the banner below its panel, which stands on it.
TEST_F(AdsMediumHightControllerTest, APanelStandsOnTheBannerOnlyWhileOneIsUpAndAdsAreShown) {
  constexpr float kHalfPanel = 290;
  constexpr float kOffset = 0;
  constexpr float kHalfScreen = 568;
  struct Case {
    bool isOnline;
    bool isAdFree;
    bool isRaised;
  };
  for (const auto& [isOnline, isAdFree, isRaised] :
       {Case{true, false, true}, Case{false, false, false}, Case{true, true, false}}) {
    SCOPED_TRACE(testing::Message() << "online " << isOnline << ", ad-free " << isAdFree);
    Quit();
    host.isNetworkReachable = isOnline;
    Launch();
    GameManager::Instance->m_GameData->gameOption.AdsFree = isAdFree;
    AdManager& ads = *AdManager::Instance;
    // Only the online cases wait for a banner; offline its height is expected to stay 0.
    if (isOnline) StepUntil([&ads] { return ads.IsBannerBottomReady(); });
    WindowManager::Instance->Open(WindowIds::game_quit_window);
    StepSeconds(1);

    const float height = ads.Banner_Medium_Height();
    // A loaded banner has its height, shown or not.
    EXPECT_EQ(height > 0, isOnline);
    const SceneObject& panel =
        *WindowManager::Instance->GetWindow(WindowIds::game_quit_window)->Object().Find("Panel");
    // Heights count from the middle of the screen, whose lower edge is at -568. A banner 100 high
    // would end at -468, and half a panel more puts the panel's middle at -178.
    const float raised = height - kHalfScreen + kHalfPanel + kOffset;
    EXPECT_FLOAT_EQ(panel.LocalPosition().y, isRaised ? raised : 0);
  }
}

}  // namespace
