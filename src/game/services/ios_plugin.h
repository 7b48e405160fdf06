// What a native plug-in of another platform would offer. Here every call says so in the log and
// answers with nothing.
#pragma once

#include <string>
#include <string_view>

#include "engine/base/action.h"

namespace iOSPlugin {

inline constexpr std::string_view NOT_SUPPORTED = "not supported on this platform";

// The names follow UIKit's battery states and count up from zero: unknown 0, unplugged 1, charging
// 2, full 3. GetBatteryStatus returns a plain int, so a caller must cast before comparing.
enum class BatteryStatus {
  UIDeviceBatteryStateUnknown,
  UIDeviceBatteryStateUnplugged,
  UIDeviceBatteryStateCharging,
  UIDeviceBatteryStateFull,
};

void ShowAlert(const std::string& title, const std::string& message);
// The callback is not run here, so nothing essential may wait for the confirmation.
void ShowAlertConfirmation(const std::string& title, const std::string& message,
                           const Action& callBack);
void ShareMessage(const std::string& message, const std::string& url);
int GetBatteryStatus();
std::string GetBatteryLevel();
std::string iCloudGetStringValue(const std::string& key);
// False means that the value was not kept, and a caller that needs it later has to store it
// elsewhere.
bool iCloudSaveStringValue(const std::string& key, const std::string& value);
int iCloudGetIntValue(const std::string& key);
bool iCloudSaveIntValue(const std::string& key, int value);
bool iCloudGetBoolValue(const std::string& key);
bool iCloudSaveBoolValue(const std::string& key, bool value);
int UserDefaultsGetIntValue(const std::string& key, int value);
std::string UserDefaultsGetStringValue(const std::string& key, const std::string& value);
float UserDefaultsGetFloatValue(const std::string& key, float value);
void UserDefaultsRemoveKey(const std::string& key);

}  // namespace iOSPlugin
