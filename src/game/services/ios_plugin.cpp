/*
 * Stubs that ignore their arguments, write one log line and, where they return something, give
 * zero, false or an empty string. Callers can therefore run unchanged but must not expect an
 * effect.
 */
#include "game/services/ios_plugin.h"

#include "engine/base/log.h"

namespace iOSPlugin {

void ShowAlert(const std::string&, const std::string&) {
  Log::Info("ShowAlert NOT_SUPPORTED");
}

void ShowAlertConfirmation(const std::string&, const std::string&, const Action&) {
  Log::Info("ShowAlertConfirmation NOT_SUPPORTED");
}

void ShareMessage(const std::string&, const std::string&) {
  Log::Info("ShareMessage NOT_SUPPORTED");
}

// Zero is also the value of UIDeviceBatteryStateUnknown, so a caller that compares the two reads
// the state as unknown.
int GetBatteryStatus() {
  Log::Info("GetBatteryStatus NOT_SUPPORTED");
  return 0;
}

// The level is text, and here it is empty, so a caller that turns it into a number has to allow
// for that.
std::string GetBatteryLevel() {
  Log::Info("GetBatteryLevel NOT_SUPPORTED");
  return {};
}

std::string iCloudGetStringValue(const std::string&) {
  Log::Info("iCloudGetStringValue NOT_SUPPORTED");
  return {};
}

bool iCloudSaveStringValue(const std::string&, const std::string&) {
  Log::Info("_iCloudSaveStringValue NOT_SUPPORTED");
  return false;
}

// A caller cannot tell this answer from a zero that was really stored.
int iCloudGetIntValue(const std::string&) {
  Log::Info("_iCloudGetIntValue NOT_SUPPORTED");
  return 0;
}

bool iCloudSaveIntValue(const std::string&, int) {
  Log::Info("iCloudSaveIntValue NOT_SUPPORTED");
  return false;
}

bool iCloudGetBoolValue(const std::string&) {
  Log::Info("iCloudGetBoolValue NOT_SUPPORTED");
  return false;
}

bool iCloudSaveBoolValue(const std::string&, bool) {
  Log::Info("iCloudSaveBoolValue NOT_SUPPORTED");
  return false;
}

// The second argument plays no part in the result: a call with 5 gives 0.
int UserDefaultsGetIntValue(const std::string&, int) {
  Log::Info("_UserDefaultsGetIntValue NOT_SUPPORTED");
  return 0;
}

std::string UserDefaultsGetStringValue(const std::string&, const std::string&) {
  Log::Info("_UserDefaultsGetStringValue NOT_SUPPORTED");
  return {};
}

float UserDefaultsGetFloatValue(const std::string&, float) {
  Log::Info("_UserDefaultsGetFloatValue NOT_SUPPORTED");
  return 0;
}

void UserDefaultsRemoveKey(const std::string&) {
  Log::Info("_UserDefaultsRemoveKey NOT_SUPPORTED");
}

}  // namespace iOSPlugin
