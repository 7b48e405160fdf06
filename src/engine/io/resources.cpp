/*
 * Looks a path up among the added files first and only then in the folder, so an added file hides
 * one on disk.
 */
#include "engine/io/resources.h"

#include <fmt/core.h>

#include "engine/io/files.h"

// Replaces an earlier addition at the same path; assets already loaded are not read again.
void Resources::AddFile(std::string path, std::string contents) {
  m_addedFiles[std::move(path)] = std::move(contents);
}

std::optional<std::string> Resources::Read(const std::string& path) const {
  const auto added = m_addedFiles.find(path);
  if (added != m_addedFiles.end()) return added->second;
  return ReadFile(fmt::format("{}/{}", m_folder, path));
}

std::string Resources::DescribeMissing(std::string_view type, std::string_view name) {
  return fmt::format("there is no {} \"{}\"", type, name);
}
