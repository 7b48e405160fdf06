// The game's way to the host's preference store. A key is stored as a salted hash, and a value
// encrypted together with its own hash, so that one changed by hand reads as absent.
//
// The settings' section "store" holds "keyPassword", "valuePassword" and the 8-byte "salt". What
// was stored under other values of them cannot be read.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

class SecurityPlayerPrefs {
 public:
  // A value that is absent, empty or not of the type reads as the default.
  static void SetString(std::string_view key, std::string_view value);
  static std::string GetString(std::string_view key, std::string_view defaultValue);
  static void SetInt(std::string_view key, int value);
  static int GetInt(std::string_view key, int defaultValue);
  static void SetLong(std::string_view key, int64_t value);
  static int64_t GetLong(std::string_view key, int64_t defaultValue);
  static void SetFloat(std::string_view key, float value);
  static float GetFloat(std::string_view key, float defaultValue);
  static void SetBool(std::string_view key, bool value);
  static bool GetBool(std::string_view key, bool defaultValue);

  static void DeleteKey(std::string_view key);
  static void DeleteAll();
  // Flushes the store. A failure is logged, and the next flush makes up for it.
  static void Save();

 private:
  static void SetSecurityValue(std::string_view key, std::string_view value);
  // Empty when there is no sound value.
  static std::string GetSecurityValue(std::string_view key);

  static std::string StoredName(std::string_view key);
  static std::string MakeHash(std::string_view text);
  static std::string Encrypt(std::string_view text);
  static std::optional<std::string> Decrypt(std::string_view text);
};
