// Remembers slow results under a digest of all that went into them, the packer's own source code
// included. Any number of threads and checkouts may share one folder.
#pragma once

#include <atomic>
#include <filesystem>
#include <functional>
#include <string>

class Cache {
 public:
  // The user's cache folder if it can be written to, and otherwise the fallback.
  static std::filesystem::path UserFolderOr(const std::filesystem::path& fallback);

  explicit Cache(std::filesystem::path folder) : m_folder(std::move(folder)) {}

  // `inputs` is any text that changes whenever the result of `make` would.
  std::string Get(const std::string& inputs, const std::function<std::string()>& make);
  int MadeCount() const { return m_madeCount; }

  void DropUnusedEntries() const;

 private:
  std::filesystem::path m_folder;
  std::atomic<int> m_madeCount = 0;
};
