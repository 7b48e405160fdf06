/*
 * Drives the engine on a desktop through SDL. Run alternates between a foreground loop, which
 * ticks, draws, sleeps and takes events, and a background wait, in which nothing ticks. Both take
 * events through TakeEvents, which forwards input only in the foreground and records the window's
 * state. The rest answers the engine's questions about time, network and machine, and shows links,
 * notifications and the review prompt.
 */
#include "host/desktop/desktop_host.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <thread>

#include <SDL.h>
#include <fmt/core.h>

#include "engine/base/log.h"
#include "engine/engine.h"
#include "engine/input/input.h"
#include "engine/io/resources.h"
#include "engine/io/settings.h"
#include "engine/scene/clock.h"
#include "host/desktop/desktop_input.h"
#include "host/desktop/machine.h"
#include "host/desktop/tick_pacer.h"
#include "host/services/links.h"

namespace {

// The settings' section "network".
struct NetworkSettings {
  void Describe(Fields& field) { field("reachable", reachable); }

  // When set, this overrides what the machine reports about its network.
  std::optional<bool> reachable;
};

}  // namespace

// The path for m_preferences comes from m_dataFolder, because the parameter has been moved from by
// then. m_dataFolder must therefore stay declared before m_preferences.
DesktopHost::DesktopHost(Resources& resources, Vec2i windowSize, std::string dataFolder)
    : m_timeServer(resources.Shared<Settings>().Section<TimeServer>("timeServer")),
      m_notices(SystemInfo().productName),
      m_forcedReachability(
          resources.Shared<Settings>().Section<NetworkSettings>("network").reachable),
      m_window(SystemInfo().productName, windowSize),
      m_audio(resources, OpenAlDevice::Output::Speakers),
      m_dataFolder(std::move(dataFolder)),
      m_preferences(m_dataFolder + "/preferences.db") {
  std::error_code ignored;  // The game plays without the folder, and says so when it cannot save.
  std::filesystem::create_directories(m_dataFolder, ignored);
  m_services.SetDataFolder(m_dataFolder);
  // The services keep a pointer to this host and, further down, one to m_preferences, so the host
  // must stay at one address while they are in use.
  m_services.store.showReviewPrompt = [this] { ShowReviewPrompt(); };
  const auto games = resources.Shared<Settings>().Section<GamesSettings>("games");
  m_services.games.Configure(games, LocalGames::FolderIn(games, m_dataFolder));
  m_services.consent.store = &m_preferences;
  m_services.consent.isFormAvailable =
      resources.Shared<Settings>().Section<LocalConsent::Settings>("consent").formAvailable;
}

void DesktopHost::Run(Engine& engine) {
  while (!engine.WantsToQuit()) {
    IsInBackground() ? WaitInBackground(engine) : PlayInForeground(engine);
  }
}

void DesktopHost::PlayInForeground(Engine& engine) {
  using std::chrono::steady_clock;
  // A new pacer for each spell in the foreground, so that time spent in the background is not made
  // up in ticks.
  TickPacer pacer(steady_clock::now());
  while (!IsInBackground() && !engine.WantsToQuit()) {
    const int ticks = pacer.TakeDueTicks(steady_clock::now());
    // Quitting is checked before each tick, so no further tick runs once one has asked to quit.
    for (int i = 0; i < ticks && !engine.WantsToQuit(); ++i) {
      m_services.Tick();
      engine.Tick();
    }
    m_audio.Update();
    ShowDueNotifications();
    Draw(engine);

    // Events are taken after the sleep, not before it, so that the next ticks work with the latest
    // input.
    std::this_thread::sleep_until(pacer.TimeOfTicks(m_ticksPerFrame));
    TakeEvents(engine);
  }
}

void DesktopHost::WaitInBackground(Engine& engine) {
  // A signal that goes to another thread does not end the wait.
  constexpr int kLongestWaitMilliseconds = 200;

  engine.paused.Emit(true);
  m_audio.SetPaused(true);
  while (IsInBackground()) {
    // With a null event SDL leaves what arrived in the queue, where TakeEvents then finds it. The
    // timeout also lets due notifications appear while no event comes.
    SDL_WaitEventTimeout(nullptr, kLongestWaitMilliseconds);
    TakeEvents(engine);
    // Quitting from here leaves the engine and the audio paused; the return to the foreground is
    // not announced.
    if (engine.WantsToQuit()) return;
    ShowDueNotifications();
    // Nothing moves while in the background, so the picture is drawn again only after a window
    // event has made it stale.
    if (m_isPictureStale && !m_isMinimised) Draw(engine);
  }
  m_audio.SetPaused(false);
  engine.paused.Emit(false);
}

void DesktopHost::TakeEvents(Engine& engine) {
  for (SDL_Event event; SDL_PollEvent(&event);) {
    // Asked anew for each event, since one event can change the state for those queued behind it:
    // a key press that follows the loss of focus is not forwarded.
    const bool wasInForeground = !IsInBackground();
    if (wasInForeground && !IsBackKeyForServices(event)) {
      ForwardInput(event, m_window, engine.GetInput());
    }
    switch (event.type) {
      // SDL makes this of SIGINT and SIGTERM too.
      case SDL_QUIT: engine.Quit(); break;
      case SDL_APP_LOWMEMORY: engine.memoryUsageChanged.Emit(MemoryUsage::Critical); break;
      case SDL_DISPLAYEVENT: m_window.Measure(); break;
      case SDL_WINDOWEVENT: OnWindowEvent(event.window); break;
    }
    // Sent once, on the step into the background. Releases that happen there are not forwarded, so
    // the input has to learn here that it will miss them.
    if (wasInForeground && IsInBackground()) engine.GetInput().Push(FocusLost{});
  }
}

bool DesktopHost::IsBackKeyForServices(const SDL_Event& event) {
  // The services are asked only about a press of the back key. If they take it the engine does not
  // see that press, though the release is still forwarded.
  const bool isBackKey = event.type == SDL_KEYDOWN && (event.key.keysym.sym == SDLK_ESCAPE ||
                                                       event.key.keysym.sym == SDLK_AC_BACK);
  return isBackKey && m_services.TakeBackKey();
}

void DesktopHost::OnWindowEvent(const SDL_WindowEvent& event) {
  switch (event.event) {
    case SDL_WINDOWEVENT_FOCUS_LOST: m_hasLostFocus = true; break;
    // A window that has the focus is not minimised, so this clears both flags without waiting for
    // a restore event.
    case SDL_WINDOWEVENT_FOCUS_GAINED: m_hasLostFocus = m_isMinimised = false; break;
    case SDL_WINDOWEVENT_MINIMIZED: m_isMinimised = true; break;
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_RESTORED: m_isMinimised = false; break;
    case SDL_WINDOWEVENT_EXPOSED:
    case SDL_WINDOWEVENT_SIZE_CHANGED:
    case SDL_WINDOWEVENT_DISPLAY_CHANGED:
      m_window.Measure();
      // Matters in the background only, as the foreground loop draws on every pass.
      m_isPictureStale = true;
      break;
  }
}

void DesktopHost::Draw(const Engine& engine) {
  engine.Draw(m_drawList);
  m_window.Show(m_drawList);
  m_isPictureStale = false;
}

void DesktopHost::RequestScreen(const ScreenRequest& request) {
  m_window.Apply(request);
  // Rounds down: with a clock of 60 ticks a second, for instance, 30 frames give 2 ticks a frame
  // and 45 give 1. A rate above the clock's gives 0, which the clamp raises to 1, and the inner
  // max keeps a rate of 0 from dividing by zero.
  const int ticksPerFrame = Clock::kTicksPerSecond / std::max(request.framesPerSecond, 1);
  m_ticksPerFrame = std::clamp(ticksPerFrame, 1, TickPacer::kMaxTicksPerFrame);
}

std::chrono::system_clock::time_point DesktopHost::UtcNow() const {
  return std::chrono::system_clock::now();
}

std::optional<std::chrono::system_clock::time_point> DesktopHost::NetworkTime() const {
  // The time server is not asked while the network counts as unreachable, whether by the machine's
  // word or by the setting's.
  return IsNetworkReachable() ? Sntp::Query(m_timeServer) : std::nullopt;
}

std::chrono::seconds DesktopHost::UtcOffset() const {
  return Machine::UtcOffset();
}

std::string DesktopHost::SystemLanguage() const {
  return Machine::Language();
}

bool DesktopHost::IsNetworkReachable() const {
  return m_forcedReachability.value_or(Machine::HasNetwork());
}

SystemInfo DesktopHost::Info() const {
  return {.deviceModel = Machine::Model(),
          .operatingSystem = Machine::OperatingSystem(),
          .graphicsVersion = m_window.GraphicsVersion()};
}

// SDL starts the desktop's opener with the address as its one argument; no shell reads it.
void DesktopHost::OpenUrl(const std::string& url) {
  // From here on only the address that OpenableLink returned is opened; the raw text goes no
  // further than the log.
  const auto link = OpenableLink(url);
  if (!link) return Log::Warning(fmt::format("refused to open \"{}\"", url));
  if (SDL_OpenURL(link->c_str()) != 0) {
    Log::Warning(fmt::format("cannot open {} ({})", *link, SDL_GetError()));
  }
}

void DesktopHost::ShowDueNotifications() {
  constexpr auto kCheckInterval = std::chrono::seconds(1);
  const auto now = std::chrono::steady_clock::now();
  // The interval is measured on the steady clock, so a change of the system time neither delays
  // nor hurries the check.
  if (now - m_lastNoticeCheck < kCheckInterval) return;
  m_lastNoticeCheck = now;

  // Notifications are due by local time: 10:00:00.7 UTC with an offset of two hours becomes
  // 12:00:00 local.
  const auto wallClock = std::chrono::floor<std::chrono::seconds>(UtcNow()) + UtcOffset();
  const auto due =
      m_services.notifications.TakeDue(std::chrono::local_seconds(wallClock.time_since_epoch()));
  for (const Notification& notification : due) {
    const auto channel = m_services.notifications.FindChannel(notification.channelId);
    if (channel) m_notices.Show(notification, *channel);
  }
}

// Stands in for the store's own: it waits for the answer, as that one does.
void DesktopHost::ShowReviewPrompt() {
  constexpr int kRate = 1;
  const std::array<SDL_MessageBoxButtonData, 2> buttons = {{
      {SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT, 0, "Not now"},
      {SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT, kRate, "Rate 5 stars"},
  }};
  // Named, because the prompt keeps only a pointer to the characters, which must live until the
  // box has closed.
  const std::string title = "Rate " + SystemInfo().productName;
  const SDL_MessageBoxData prompt{.flags = SDL_MESSAGEBOX_INFORMATION,
                                  .window = nullptr,
                                  .title = title.c_str(),
                                  .message = "Enjoying the game? Tell others what you think of it.",
                                  .numbuttons = static_cast<int>(buttons.size()),
                                  .buttons = buttons.data(),
                                  .colorScheme = nullptr};
  int answer = 0;
  // Only the rating button's own id counts. A box that cannot be shown, or is closed in another
  // way, logs nothing.
  if (SDL_ShowMessageBox(&prompt, &answer) == 0 && answer == kRate) Log::Info("rated 5 stars");
}
