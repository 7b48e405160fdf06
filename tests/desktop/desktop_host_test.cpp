/*
 * Drives the desktop host through a real window on a virtual display. A component on the scene's
 * root writes what the game notices into a journal, while a second thread plays the user with
 * xdotool and sends a step only after the entry for the step before has come. The game itself runs
 * on the test's thread until the user's thread raises SIGTERM. A second test needs no user: it
 * checks the network setting and a refused link.
 */
#include "host/desktop/desktop_host.h"

#include <condition_variable>
#include <csignal>
#include <deque>
#include <mutex>
#include <thread>

#include <fmt/core.h>

#include "engine/base/log.h"
#include "engine/input/input.h"
#include "engine/io/settings.h"
#include "engine/scene/scene.h"
#include "engine/ui/button.h"
#include "support/engine_test.h"
#include "support/shell.h"

namespace {

// What the game has noticed, handed from its thread to the one that plays the user.
class Journal {
 public:
  void Write(std::string entry) {
    const std::lock_guard lock(m_mutex);
    m_entries.push_back(std::move(entry));
    m_written.notify_one();
  }

  // Takes the oldest entry, waiting up to 30 seconds for one. The answer "nothing" makes a missing
  // event fail its step instead of hanging the test.
  std::string Next() {
    std::unique_lock lock(m_mutex);
    const auto hasEntry = [this] { return !m_entries.empty(); };
    if (!m_written.wait_for(lock, std::chrono::seconds(30), hasEntry)) return "nothing";
    std::string entry = std::move(m_entries.front());
    m_entries.pop_front();
    return entry;
  }

 private:
  std::mutex m_mutex;
  std::condition_variable m_written;
  std::deque<std::string> m_entries;
};

// Writes only when something happens or changes: an entry that no step expects would be taken for
// the answer to the next one.
class Witness : public Component {
 public:
  explicit Witness(Journal& journal) : m_journal(journal) {}

 private:
  void OnCreate() override {
    // The button must already exist below this object, so the scene is loaded before the component
    // is added.
    Object().GetComponentInChildren<Button>()->onClick.Connect(
        *this, [this] { m_journal.Write("click"); });
    TheEngine().paused.Connect(*this, [this](bool isPaused) {
      m_isPaused = isPaused;
      m_journal.Write(isPaused ? "paused" : "resumed");
    });
  }

  void OnUpdate() override {
    const Input& input = TheEngine().GetInput();
    const Vec2i size = TheEngine().GetHost().ScreenSize();
    // The exchange stores the new size and returns the old one, so each change is written once and
    // not on every update.
    if (std::exchange(m_size, size) != size) m_journal.Write(fmt::format("{}x{}", size.x, size.y));
    if (input.WasKeyPressed(Key::Back)) m_journal.Write("back");
    if (input.WasPointerPressed(PointerButton::Secondary)) m_journal.Write("right button");
    if (input.WheelDelta() != 0) m_journal.Write(fmt::format("wheel {:+.0f}", input.WheelDelta()));
    // A paused game should not update. If it does, this entry turns up where the steps expect
    // "resumed".
    if (m_isPaused) m_journal.Write("tick in the background");
  }

  Journal& m_journal;
  Vec2i m_size;
  bool m_isPaused = false;
};

// The button lies in the upper left corner.
constexpr char kScene[] = R"({"children": [
  {"name": "Camera", "Camera": {"main": true}},
  {"name": "Canvas", "RectTransform": {}, "Canvas": {"camera": "/Camera"}, "children": [
    {"name": "Button", "position": [100, -100], "Image": {}, "Button": {},
     "RectTransform": {"anchor": [0, 1], "size": [200, 200]}}]}]})";

TEST(DesktopHostTest, TheGameHearsWhatTheUserDoesToTheRealWindow) {
  struct UserStep {
    std::string xdotool;
    std::string noticed;
  };
  // The button covers the upper left 200 by 200, so a click at 50, 50 hits it. The one at 50, 518
  // is near the lower edge of a window 568 high and must miss: were it heard, "click" would come
  // before the "back" of the Escape key.
  const UserStep steps[] = {
      {"windowfocus %1", "320x568"},
      {"mousemove --window %1 50 50 click 1", "click"},
      {"mousemove --window %1 50 518 click 1 key --window 0 Escape", "back"},
      {"click --window 0 3", "right button"},
      {"click --window 0 4", "wheel +1"},
      {"windowsize %1 640 1136", "640x1136"},
      {"mousemove --window %1 180 180 click 1", "click"},
      {"search --maxdepth 0 --name '' windowfocus %1", "paused"},
      {"windowfocus %1", "resumed"},
      {"key --window 0 Escape", "back"},
  };

  // On a busy machine the first click may arrive together with the focus, and SDL would drop it.
  setenv("SDL_MOUSE_FOCUS_CLICKTHROUGH", "1", /*replace=*/true);
  // Made before the host, whose window opens on it, and so destroyed after it.
  const VirtualDisplay display;
  Journal journal;
  Resources resources(DataFolder());
  resources.AddFile("Scenes/Test.json", kScene);
  const ScratchFolder dataFolder;
  DesktopHost host(resources, {320, 568}, dataFolder.Path());
  Engine engine(host, resources, /*seed=*/1);
  engine.GetScene().Load("Test");
  engine.GetScene().Root().AddComponent<Witness>(journal);

  // Declared last, so that it is joined before the journal and the display it uses are destroyed.
  const std::jthread user([&] {
    for (const auto& [xdotool, noticed] : steps) {
      display.OnGameWindow(xdotool);
      EXPECT_EQ(journal.Next(), noticed) << "after " << xdotool;
      // After a mismatch the later entries would be out of step with their commands.
      if (testing::Test::HasFailure()) break;
    }
    // Reached after a failed step as well, or host.Run would keep the test from ending.
    std::raise(SIGTERM);
  });
  host.Run(engine);
}

TEST(DesktopHostTest, ASettingDecidesTheNetworkAndOtherLinksThanWebAndMailAreRefused) {
  const VirtualDisplay display;
  const ScratchFolder dataFolder;
  for (const bool reachable : {true, false}) {
    // Fresh resources in each round, overridden before the host is made, so that one round's
    // setting does not reach the next.
    Resources resources(DataFolder());
    resources.Shared<Settings>().Override(
        fmt::format(R"({{"network": {{"reachable": {}}}}})", reachable), "test settings");
    DesktopHost host(resources, {320, 568}, dataFolder.Path());
    EXPECT_EQ(host.IsNetworkReachable(), reachable);

    // Begun after the host is made, so that only what OpenUrl logs is compared.
    const Log::Capture log;
    host.OpenUrl("file:///etc/passwd");
    EXPECT_THAT(log.Lines(),
                testing::ElementsAre(R"(warning: refused to open "file:///etc/passwd")"));
  }
}

}  // namespace
