/*
 * Keeps typed values as encrypted text in the host's preference store. Every setter turns its
 * value into text, adds a hash, encrypts the result and files it under a hashed name. The getters
 * go the same way back and fall back to the default if a step fails. The name salt, the cipher key
 * and the IV are derived from the settings and shared through the engine's resources, so the
 * engine must exist before the first access. Setters do not flush; Save does.
 */
#include "game/data/security_player_prefs.h"

#include <charconv>

#include <fmt/core.h>

#include "engine/engine.h"
#include "engine/host.h"
#include "engine/io/crypto.h"
#include "engine/io/preference_store.h"
#include "engine/io/resources.h"
#include "engine/io/settings.h"

namespace {

// The length of an MD5 hash in hex digits. It tells GetSecurityValue where the value ends, so it
// must match what MakeHash returns.
constexpr size_t kHashLength = 32;
// These words are in players' stores; if they change, a stored bool reads as the default.
constexpr std::string_view kTrue = "True";
constexpr std::string_view kFalse = "False";

struct StoreSettings {
  static constexpr size_t kSaltBytes = 8;

  void Describe(Fields& field) {
    field("keyPassword", keyPassword);
    field("valuePassword", valuePassword);
    field("salt", salt);
    field.Require(salt.size() == kSaltBytes, "salt must be 8 bytes long");
  }

  std::string keyPassword;
  std::string valuePassword;
  std::string salt;
};

// Slow to derive, by design, so every engine on the same resources shares them.
struct StoreKeys {
  // Part of the stored format: another count derives other keys, and nothing stored before could
  // be found or read.
  static constexpr int kIterations = 1000;

  explicit StoreKeys(Resources& resources) {
    const auto settings = resources.Shared<Settings>().Section<StoreSettings>("store");
    const auto derive = [&](std::string_view password, size_t byteCount) {
      return Pbkdf2HmacSha1(password, settings.salt, kIterations, byteCount);
    };
    saltForKey = Base64Encode(derive(settings.keyPassword, kAesBlockBytes));
    // One derivation is cut in two, the key first and then the IV. Two separate runs with the same
    // password and salt would begin with the same bytes.
    const std::string keyAndIv = derive(settings.valuePassword, kAesKeyBytes + kAesBlockBytes);
    key = keyAndIv.substr(0, kAesKeyBytes);
    iv = keyAndIv.substr(kAesKeyBytes);
  }

  std::string saltForKey;
  std::string key;
  std::string iv;
};

const StoreKeys& Keys() {
  return TheEngine().GetResources().Shared<StoreKeys>();
}

PreferenceStore& Store() {
  return TheEngine().GetHost().Preferences();
}

// The whole text must be a number that fits T: "12" gives 12, while "", "12a" and a number too
// large for T give the default. T follows the default's type, so GetInt refuses a stored long
// beyond the range of int.
template <class T>
T ParseOr(std::string_view text, T defaultValue) {
  T number{};
  const auto [end, error] = std::from_chars(text.begin(), text.end(), number);
  return error == std::errc() && end == text.end() ? number : defaultValue;
}

}  // namespace

void SecurityPlayerPrefs::SetString(std::string_view key, std::string_view value) {
  SetSecurityValue(key, value);
}

std::string SecurityPlayerPrefs::GetString(std::string_view key, std::string_view defaultValue) {
  const std::string value = GetSecurityValue(key);
  return value.empty() ? std::string(defaultValue) : value;
}

void SecurityPlayerPrefs::SetInt(std::string_view key, int value) {
  SetLong(key, value);
}

int SecurityPlayerPrefs::GetInt(std::string_view key, int defaultValue) {
  return ParseOr(GetSecurityValue(key), defaultValue);
}

void SecurityPlayerPrefs::SetLong(std::string_view key, int64_t value) {
  SetSecurityValue(key, std::to_string(value));
}

int64_t SecurityPlayerPrefs::GetLong(std::string_view key, int64_t defaultValue) {
  return ParseOr(GetSecurityValue(key), defaultValue);
}

void SecurityPlayerPrefs::SetFloat(std::string_view key, float value) {
  // fmt writes the shortest text that parses back to exactly this float.
  SetSecurityValue(key, fmt::format("{}", value));
}

float SecurityPlayerPrefs::GetFloat(std::string_view key, float defaultValue) {
  return ParseOr(GetSecurityValue(key), defaultValue);
}

void SecurityPlayerPrefs::SetBool(std::string_view key, bool value) {
  SetSecurityValue(key, value ? kTrue : kFalse);
}

bool SecurityPlayerPrefs::GetBool(std::string_view key, bool defaultValue) {
  const std::string value = GetSecurityValue(key);
  // "True" gives true and "False" gives false; any other text, also the empty one of a failed
  // read, gives the default.
  return value == kTrue || (value != kFalse && defaultValue);
}

void SecurityPlayerPrefs::DeleteKey(std::string_view key) {
  Store().Delete(StoredName(key));
}

void SecurityPlayerPrefs::DeleteAll() {
  Store().DeleteAll();
}

void SecurityPlayerPrefs::Save() {
  Store().Flush();
}

void SecurityPlayerPrefs::SetSecurityValue(std::string_view key, std::string_view value) {
  Store().Set(StoredName(key), Encrypt(std::string(value) + MakeHash(value)));
}

std::string SecurityPlayerPrefs::GetSecurityValue(std::string_view key) {
  const auto stored = Store().Get(StoredName(key));
  const auto plain = stored ? Decrypt(*stored) : std::nullopt;
  // This must come before the subtraction below, which would wrap around for a text shorter than a
  // hash.
  if (!plain || plain->size() < kHashLength) return "";

  // A plain text of 35 bytes is a value of 3 bytes followed by its 32-byte hash.
  const std::string value = plain->substr(0, plain->size() - kHashLength);
  return plain->ends_with(MakeHash(value)) ? value : "";
}

// The same key always gives the same name, which is how reads and deletes find the entry. The key
// cannot be read back from the name.
std::string SecurityPlayerPrefs::StoredName(std::string_view key) {
  return MakeHash(std::string(key) + Keys().saltForKey);
}

std::string SecurityPlayerPrefs::MakeHash(std::string_view text) {
  return Md5Hex(text);
}

std::string SecurityPlayerPrefs::Encrypt(std::string_view text) {
  return Base64Encode(AesEncrypt(text, Keys().key, Keys().iv).value());
}

// Undoes Encrypt in reverse order, and gives nothing if either the Base64 or the cipher step
// fails.
std::optional<std::string> SecurityPlayerPrefs::Decrypt(std::string_view text) {
  const auto cipher = Base64Decode(text);
  return cipher ? AesDecrypt(*cipher, Keys().key, Keys().iv) : std::nullopt;
}
