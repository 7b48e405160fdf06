// The player's computer: a window, its mouse and keys, the speakers and the real clock. A window
// that loses the focus or is minimised is in the background, where the game and its sound stand
// still.
#pragma once

#include "engine/host.h"
#include "engine/io/preference_file.h"
#include "engine/render/draw_list.h"
#include "host/desktop/desktop_notices.h"
#include "host/desktop/desktop_window.h"
#include "host/desktop/openal_device.h"
#include "host/desktop/sntp.h"
#include "host/services/local_services.h"

class Engine;
struct SDL_WindowEvent;
union SDL_Event;

class DesktopHost : public Host {
 public:
  // Throws a std::runtime_error with a one-line message when the window cannot be opened.
  DesktopHost(Resources& resources, Vec2i windowSize, std::string dataFolder);

  // Plays until the game quits, the window is closed, or SIGINT or SIGTERM arrives.
  void Run(Engine& engine);

  Vec2i ScreenSize() const override { return m_window.PixelSize(); }
  Resolution DisplayResolution() const override { return m_window.DisplayResolution(); }
  void RequestScreen(const ScreenRequest& request) override;
  AudioDevice& Audio() override { return m_audio; }
  PreferenceStore& Preferences() override { return m_preferences; }
  std::string DataFolder() const override { return m_dataFolder; }
  Services GetServices() override { return m_services.Interfaces(); }
  std::chrono::system_clock::time_point UtcNow() const override;
  std::optional<std::chrono::system_clock::time_point> NetworkTime() const override;
  std::chrono::seconds UtcOffset() const override;
  std::string SystemLanguage() const override;
  bool IsNetworkReachable() const override;
  SystemInfo Info() const override;
  void OpenUrl(const std::string& url) override;

 private:
  bool IsInBackground() const { return m_hasLostFocus || m_isMinimised; }

  void PlayInForeground(Engine& engine);
  void WaitInBackground(Engine& engine);
  void TakeEvents(Engine& engine);
  void OnWindowEvent(const SDL_WindowEvent& event);
  // Closes a service's screen, if one is shown.
  bool IsBackKeyForServices(const SDL_Event& event);
  void Draw(const Engine& engine);
  void ShowDueNotifications();
  void ShowReviewPrompt();

  TimeServer m_timeServer;
  LocalServices m_services;
  DesktopNotices m_notices;
  std::chrono::steady_clock::time_point m_lastNoticeCheck;
  // The setting "network", when it overrides the machine's answer.
  std::optional<bool> m_forcedReachability;
  DesktopWindow m_window;
  OpenAlDevice m_audio;
  std::string m_dataFolder;
  PreferenceFile m_preferences;
  DrawList m_drawList;
  int m_ticksPerFrame = 1;
  // Not "has focus": without a window manager a window may never get it, and must still play.
  bool m_hasLostFocus = false;
  bool m_isMinimised = false;
  bool m_isPictureStale = true;
};
