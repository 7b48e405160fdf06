/*
 * Reads and writes whole files through C streams and turns errno into a DataError; a write goes to
 * a draft that then takes the target's place.
 */
#include "engine/io/files.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>

#include <fmt/core.h>
#include <unistd.h>

#include "engine/io/data_error.h"

namespace {

using File = std::unique_ptr<std::FILE, decltype([](std::FILE* file) { std::fclose(file); })>;

DataError LastError(const std::string& path) {
  return DataError(fmt::format("{}: {}", path, std::strerror(errno)));
}

bool WriteDurably(const std::string& path, std::string_view contents) {
  const File file(std::fopen(path.c_str(), "wb"));
  // fflush hands the stream's buffer to the system and fsync then sends it to the disk; fsync
  // alone would miss what is still buffered.
  return file && std::fwrite(contents.data(), 1, contents.size(), file.get()) == contents.size() &&
         std::fflush(file.get()) == 0 && fsync(fileno(file.get())) == 0;
}

}  // namespace

std::optional<std::string> ReadFile(const std::string& path) {
  const File file(std::fopen(path.c_str(), "rb"));
  if (!file && (errno == ENOENT || errno == ENOTDIR)) return std::nullopt;
  if (!file) throw LastError(path);

  std::string contents;
  char chunk[1 << 16];
  while (const size_t count = std::fread(chunk, 1, sizeof chunk, file.get())) {
    contents.append(chunk, count);
  }
  // fread gives 0 at the end of the file and on failure alike.
  if (std::ferror(file.get())) throw LastError(path);
  return contents;
}

void WriteFile(const std::string& path, std::string_view contents) {
  std::error_code ignored;  // Opening the file reports whatever goes wrong with its folder.
  std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ignored);

  // Beside its target, the draft can be renamed without crossing file systems: "a.json" in process
  // 42 is drafted as "a.json.42.tmp".
  const std::string draft = fmt::format("{}.{}.tmp", path, getpid());
  if (WriteDurably(draft, contents) && std::rename(draft.c_str(), path.c_str()) == 0) return;

  // Taken first, since remove may overwrite errno.
  const DataError error = LastError(path);
  std::remove(draft.c_str());
  throw error;
}
