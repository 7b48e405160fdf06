/*
 * Joins the pending lines into one text, then appends it or, when the file would pass its bound,
 * rewrites the file with the newest lines.
 */
#include "host/services/event_file.h"

#include <filesystem>
#include <fstream>
#include <utility>

#include <fmt/core.h>

#include "engine/base/log.h"
#include "engine/io/data_error.h"
#include "engine/io/files.h"

void EventFile::Flush() {
  if (m_pending.empty()) return;
  std::string text;
  for (const std::string& line : m_pending) text += line + '\n';
  // Cleared before the path is looked at, so that the list does not grow while there is no file.
  m_pending.clear();
  if (m_path.empty()) return;

  std::error_code error;
  // A missing file sets the error instead of throwing, and so leads to Append, which creates it.
  const uintmax_t size = std::filesystem::file_size(m_path, error);
  try {
    (!error && size + text.size() > kMaxBytes) ? Rewrite(text) : Append(text);
  } catch (const DataError& failure) {
    if (!std::exchange(m_hasWarned, true)) Log::Warning(failure.what());
  }
}

void EventFile::Append(const std::string& text) {
  std::error_code ignored;  // The open below fails, and says so.
  std::filesystem::create_directories(std::filesystem::path(m_path).parent_path(), ignored);
  std::ofstream file(m_path, std::ios::app | std::ios::binary);
  file << text;
  if (!file.flush()) throw DataError(fmt::format("cannot write to {}", m_path));
}

// Keeps the newest half of the bound, so that the next rewrite is far off.
void EventFile::Rewrite(const std::string& text) {
  std::string kept = ReadFile(m_path).value_or("") + text;
  if (kept.size() > kMaxBytes / 2) {
    // Cuts just after a line break, so that the file starts with a whole line. A last line longer
    // than 256 KiB is dropped too.
    const size_t lineStart = kept.find('\n', kept.size() - kMaxBytes / 2);
    kept.erase(0, lineStart == kept.npos ? kept.size() : lineStart + 1);
  }
  WriteFile(m_path, kept);
}
