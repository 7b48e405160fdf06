/*
 * Unpacks text from an archive held in memory, and packs a file from disk into a new archive.
 */
#include "game/data/zip_manager.h"

#include <filesystem>

#include "engine/io/files.h"
#include "engine/io/zip.h"

namespace ZipManager {

std::optional<std::string> UnZipText(std::string_view archive, const std::string& password) {
  return ReadZipText(archive, password, "archive");
}

bool Zip(const std::string& sourceFile, const std::string& zipFile, const std::string& password) {
  const auto contents = ReadFile(sourceFile);
  if (!contents) return false;
  // The entry takes the bare file name: "a/b.txt" is stored as "b.txt".
  WriteFile(zipFile, MakeZip(std::filesystem::path(sourceFile).filename(), *contents, password));
  return true;
}

}  // namespace ZipManager
