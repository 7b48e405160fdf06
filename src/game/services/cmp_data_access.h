// Reads and resets the consent answers that the advertising service keeps under the standard
// "IABTCF_" names of the host's preferences.
#pragma once

class CMPDataAccess {
 public:
  // Says that the consent rules do not apply, with no consent given.
  static void RemoveAll();
  // Whether the first purpose (storing and reading on the device) and the advertising service's own
  // vendor are consented to.
  static bool CheckConsents();
  // Every key, to the log.
  static void logString();
};
