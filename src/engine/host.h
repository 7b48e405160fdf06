// What the engine asks of the machine it runs on. The host in turn drives the engine: it pushes
// input, calls Tick and Draw, and raises the application signals.
#pragma once

#include <chrono>
#include <optional>
#include <string>

#include "engine/base/math.h"
#include "engine/services/services.h"

class AudioDevice;
class PreferenceStore;

struct Resolution {
  int width = 0;
  int height = 0;
  int refreshRate = 0;
};

// How the game would like to be shown. None of it changes the tick.
struct ScreenRequest {
  // On the desktop the game's "screen" is its window, which it always fills.
  bool fullScreen = false;
  bool keepAwake = false;
  bool verticalSync = false;
  int framesPerSecond = 60;
};

// For the player to read, and to quote in a support mail.
struct SystemInfo {
  std::string productName = "Threematch";
  std::string version = "1.0.0";
  std::string deviceModel;
  std::string operatingSystem;
  std::string graphicsVersion;
};

class Host {
 public:
  virtual ~Host() = default;

  // The game's picture, in pixels. Never empty.
  virtual Vec2i ScreenSize() const = 0;
  // Of the display that the picture is on.
  virtual Resolution DisplayResolution() const = 0;
  virtual void RequestScreen(const ScreenRequest& request) = 0;

  virtual AudioDevice& Audio() = 0;
  virtual Services GetServices() = 0;

  virtual PreferenceStore& Preferences() = 0;
  // Where the player's own files go. Empty on a machine that keeps none.
  virtual std::string DataFolder() const = 0;

  virtual std::chrono::system_clock::time_point UtcNow() const = 0;
  // UTC as a time server tells it; empty when none answers. May block for a few seconds.
  virtual std::optional<std::chrono::system_clock::time_point> NetworkTime() const = 0;
  // Local time less UTC, at present.
  virtual std::chrono::seconds UtcOffset() const = 0;
  // As "ll" or "ll_CC": "de", "zh_TW".
  virtual std::string SystemLanguage() const = 0;
  virtual bool IsNetworkReachable() const = 0;
  virtual SystemInfo Info() const = 0;

  // Hands a web or "mailto:" address to the player's own program for it.
  virtual void OpenUrl(const std::string& url) = 0;
};
