#include "engine/io/preference_file.h"

#include <filesystem>

#include <fmt/core.h>

#include "engine/base/log.h"
#include "engine/io/database.h"

namespace {

namespace fs = std::filesystem;

// A second copy of the game holds the lock only while it flushes. A flush that gives up is made
// up for by the next, but there is only one start.
constexpr std::chrono::milliseconds kReadPatience(3000);
constexpr std::chrono::milliseconds kWritePatience(200);

bool IsMissing(const std::string& path) {
  std::error_code ignored;
  return fs::status(path, ignored).type() == fs::file_type::not_found;
}

}  // namespace

PreferenceFile::PreferenceFile(std::string path) : m_path(std::move(path)) {
  try {
    if (!IsMissing(m_path)) Adopt(Read());
  } catch (const Database::Error& error) {
    m_mayWrite = error.isDamage && MoveAside(error.what());
    if (!m_mayWrite) Log::Error(fmt::format("{}: cannot read ({})", m_path, error.what()));
  }
}

bool PreferenceFile::Store(const std::set<std::string>& names) {
  for (bool isRetry = false;; isRetry = true) {
    try {
      Write(names);
      return true;
    } catch (const Database::Error& error) {
      if (error.isDamage && !isRetry && MoveAside(error.what())) continue;
      Log::Error(fmt::format("{}: cannot save ({})", m_path, error.what()));
      return false;
    }
  }
}

PreferenceStore::Entries PreferenceFile::Read() const {
  Database database(m_path, kReadPatience);
  database.Run("BEGIN");
  if (database.Run("PRAGMA integrity_check") != std::vector<Database::Row>{{"ok"}}) {
    throw Database::Error("it fails the integrity check", /*damage=*/true);
  }
  // What a crash in the very first flush leaves.
  if (database.Run("SELECT 1 FROM sqlite_schema").empty()) return {};

  Entries entries;
  for (const auto& row : database.Run("SELECT name, value FROM preferences")) {
    entries[row[0]] = row[1];
  }
  return entries;
}

// The file is open only for the flush, so whatever was wrong with it last time is tried afresh.
void PreferenceFile::Write(const std::set<std::string>& names) const {
  if (!m_mayWrite) throw Database::Error("it could not be read at the start", /*damage=*/false);

  std::error_code ignored;  // Opening the file reports whatever goes wrong with its folder.
  fs::create_directories(fs::path(m_path).parent_path(), ignored);

  Database database(m_path, kWritePatience);
  database.Run("PRAGMA synchronous = EXTRA");
  database.Run("BEGIN IMMEDIATE");

  // Only changes are written, so that an idle second copy of the game undoes no progress. But a
  // file that was lost while the game ran needs everything again.
  std::set<std::string> stale = names;
  if (database.Run("SELECT 1 FROM sqlite_schema").empty()) {
    database.Run("CREATE TABLE preferences (name TEXT PRIMARY KEY, value TEXT) WITHOUT ROWID");
    for (const auto& [name, value] : All()) stale.insert(name);
  }
  for (const std::string& name : stale) {
    if (const auto value = Get(name)) {
      database.Run("REPLACE INTO preferences (name, value) VALUES (?, ?)", {name, *value});
    } else {
      database.Run("DELETE FROM preferences WHERE name = ?", {name});
    }
  }
  database.Run("COMMIT");
}

bool PreferenceFile::MoveAside(const char* reason) const {
  std::string aside;
  std::error_code error;
  int number = 0;
  do {
    aside = fmt::format("{}.damaged-{}", m_path, ++number);
  } while (fs::exists(aside, error));

  fs::rename(m_path, aside, error);
  if (!error) Log::Error(fmt::format("{}: damaged ({}), and kept as {}", m_path, reason, aside));
  return !error;
}
