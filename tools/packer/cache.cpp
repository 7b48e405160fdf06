/*
 * Keeps each result in a file of its own, named by the MD5 of the packer's fingerprint and the
 * caller's inputs, so a changed input leads to another file. A hit renews the file's time and the
 * cleanup goes by that time, so entries still in use survive.
 */
#include "packer/cache.h"

#include <chrono>
#include <cstdlib>

#include <unistd.h>

#include "engine/io/crypto.h"
#include "engine/io/files.h"

namespace fs = std::filesystem;

namespace {

constexpr std::chrono::days kKeepUnusedFor{7};

fs::path EnvironmentPath(const char* variable) {
  const char* value = std::getenv(variable);
  return value ? value : "";
}

}  // namespace

fs::path Cache::UserFolderOr(const fs::path& fallback) {
  fs::path home = EnvironmentPath("XDG_CACHE_HOME");
  // An unset HOME leaves the relative ".cache", which the next check turns down.
  if (!home.is_absolute()) home = EnvironmentPath("HOME") / ".cache";
  if (!home.is_absolute()) return fallback;

  const fs::path folder = home / "threematch-packer";
  std::error_code ignored;
  fs::create_directories(folder, ignored);
  return access(folder.c_str(), W_OK | X_OK) == 0 ? folder : fallback;
}

std::string Cache::Get(const std::string& inputs, const std::function<std::string()>& make) {
  const fs::path entry = m_folder / Md5Hex(PACKER_FINGERPRINT + inputs);
  if (auto known = ReadFile(entry)) {
    std::error_code ignored;
    fs::last_write_time(entry, fs::file_time_type::clock::now(), ignored);
    return std::move(*known);
  }
  std::string result = make();
  WriteFile(entry, result);
  ++m_madeCount;
  return result;
}

void Cache::DropUnusedEntries() const {
  const auto oldest = fs::file_time_type::clock::now() - kKeepUnusedFor;
  std::error_code error;  // Another packer may be doing the same.
  for (const auto& entry : fs::directory_iterator(m_folder, error)) {
    // A failed query gives the earliest possible time, which would pass for old; the error check
    // keeps such an entry.
    if (entry.last_write_time(error) < oldest && !error) fs::remove(entry, error);
  }
}
