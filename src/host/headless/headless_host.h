// A machine with no window and no sound, whose wall clock moves only with the game. Tests, bots and
// soak runs use it, and say themselves what kind of machine it is.
#pragma once

#include <memory>
#include <vector>

#include "engine/audio/audio_device.h"
#include "engine/host.h"
#include "engine/io/preference_store.h"
#include "host/services/local_services.h"

class Engine;

class HeadlessHost : public Host {
 public:
  // Runs the ticks as fast as it can, moving the wall clock along.
  void Step(Engine& engine, int ticks = 1);

  Vec2i ScreenSize() const override { return screenSize; }
  Resolution DisplayResolution() const override { return displayResolution; }
  void RequestScreen(const ScreenRequest& request) override { screenRequest = request; }
  AudioDevice& Audio() override { return *audio; }
  PreferenceStore& Preferences() override { return *preferences; }
  std::string DataFolder() const override { return dataFolder; }
  Services GetServices() override {
    services.consent.store = preferences.get();
    return services.Interfaces();
  }
  std::chrono::system_clock::time_point UtcNow() const override { return utcNow; }
  std::optional<std::chrono::system_clock::time_point> NetworkTime() const override;
  std::chrono::seconds UtcOffset() const override { return utcOffset; }
  std::string SystemLanguage() const override { return systemLanguage; }
  bool IsNetworkReachable() const override { return isNetworkReachable; }
  SystemInfo Info() const override { return info; }
  void OpenUrl(const std::string& url) override { openedUrls.push_back(url); }

  Vec2i screenSize{720, 1280};
  Resolution displayResolution{720, 1280, 60};
  std::unique_ptr<AudioDevice> audio = std::make_unique<AudioDevice>();
  // In memory, and there for the next engine on this host as for the next launch.
  std::unique_ptr<PreferenceStore> preferences = std::make_unique<PreferenceStore>();
  std::string dataFolder;
  LocalServices services;
  std::chrono::system_clock::time_point utcNow =
      std::chrono::sys_days(std::chrono::year(2025) / 6 / 16) + std::chrono::hours(9);
  std::chrono::seconds utcOffset{0};
  std::string systemLanguage = "en";
  bool isNetworkReachable = false;
  // The time server's clock less `utcNow`; empty for a server that does not answer.
  std::optional<std::chrono::seconds> timeServerLead = std::chrono::seconds(0);
  SystemInfo info{.deviceModel = "Headless", .operatingSystem = "None", .graphicsVersion = "None"};

  // What the game has asked for.
  ScreenRequest screenRequest;
  std::vector<std::string> openedUrls;
};
