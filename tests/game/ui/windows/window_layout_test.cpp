#include <fmt/format.h>

#include "engine/render/camera.h"
#include "engine/ui/rect_transform.h"
#include "game/core/game_manager.h"
#include "game/ui/windows/window_manager.h"
#include "support/game_test.h"

namespace {

using enum WindowIds;

// The screens whose canvas is narrowest for their height, and the squarest one.
const Vec2i kScreens[] = {{720, 1280}, {1080, 2340}, {1536, 2048}};

// Whatever the window shows lies wholly on the screen, once it has popped up: its panel, its
// ribbon and its close button, which stands out over the panel's corner.
TEST(WindowLayoutTest, EveryWindowStaysOnTheScreenOfEverySize) {
  for (const Vec2i& size : kScreens) {
    TestContent content;
    HeadlessGame game(content.resources);
    game.host.screenSize = size;
    game.Launch();
    for (const WindowIds id :
         {agreement_window, ad_reward_window, daily_reward_window, game_center_window,
          game_quit_window, language_window, one_button_window, option_window, rate_window,
          shop_window, two_button_window, notice_window, consent_window}) {
      WindowManager& windows = *WindowManager::Instance;
      windows.CloseAll();
      game.StepSeconds(0.5f);
      windows.Open(id);
      game.StepSeconds(0.8f);
      const Camera& camera = *GameManager::Instance->m_uguiCamera;
      SceneObject& window = windows.GetWindow(id)->Object();
      for (const char* part : {"Panel", "Panel/Ribbon", "Panel/Close"}) {
        const SceneObject* object = window.Find(part);
        if (!object || !object->IsActive()) continue;
        const Rect bounds = object->GetComponent<RectTransform>()->WorldBounds();
        const Vec2 low = camera.WorldToScreen({bounds.min.x, bounds.min.y, 0});
        const Vec2 high = camera.WorldToScreen({bounds.max.x, bounds.max.y, 0});
        SCOPED_TRACE(fmt::format("{} of window {} at {}x{}", part, int(id), size.x, size.y));
        EXPECT_GE(std::min(low.x, high.x), 0);
        EXPECT_LE(std::max(low.x, high.x), size.x);
        EXPECT_GE(std::min(low.y, high.y), 0);
        EXPECT_LE(std::max(low.y, high.y), size.y);
      }
    }
  }
}

}  // namespace
