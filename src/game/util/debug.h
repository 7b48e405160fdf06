// The game's debug log. Each level is passed on to the engine's log only while its switch is on,
// and the game never turns one on: set them from a test or a debugger.
#pragma once

#include <exception>
#include <string_view>

#include "engine/base/log.h"

namespace Util::Debug {

inline bool bLog = false;
inline bool bLogWarning = false;
inline bool bLogError = false;
inline bool bLogException = false;

inline void Log(std::string_view message) {
  if (bLog) ::Log::Info(message);
}

inline void LogWarning(std::string_view message) {
  if (bLogWarning) ::Log::Warning(message);
}

inline void LogError(std::string_view message) {
  if (bLogError) ::Log::Error(message);
}

inline void LogException(const std::exception& exception) {
  if (bLogException) ::Log::Error(exception.what());
}

}  // namespace Util::Debug
