// A temporary folder in which outside tools are run, without a shell. It goes with this object.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "packer/source.h"

class Workbench {
 public:
  // A tool's failure is blamed on `place`.
  explicit Workbench(Place place);
  ~Workbench();
  Workbench(const Workbench&) = delete;
  Workbench& operator=(const Workbench&) = delete;

  const std::filesystem::path& Folder() const { return m_folder; }
  void Write(const std::string& name, std::string_view contents) const;
  std::string Read(const std::string& name) const;

  // Gives what the tool printed, and throws a DataError with it unless the tool succeeds.
  std::string Run(std::vector<std::string> command) const;

 private:
  Place m_place;
  std::filesystem::path m_folder;
};
