/*
 * Runs the steps one after another on one Packing and writes the outputs only if no error was
 * noted. Refusing leftovers has to be the last step, since it calls every source that is still
 * untaken an error.
 */
#include "packer/packer.h"

#include "engine/io/files.h"
#include "packer/art/atlases.h"
#include "packer/audio/clips.h"
#include "packer/packing.h"
#include "packer/texts.h"

namespace fs = std::filesystem;

namespace {

// Lists the files that the packer made. It removes no others, whatever folder it is pointed at.
constexpr const char* kListName = "packed-files.txt";

void RefuseLeftovers(Packing& packing) {
  for (const Source& source : packing.Take("", "")) {
    packing.Attempt([&] { source.Fail("no such kind of file belongs here: see docs/assets.md"); });
  }
}

void WriteIfChanged(const fs::path& path, const std::string& contents) {
  // A missing file differs even from empty contents, so an empty output is still created.
  if (ReadFile(path) != contents) WriteFile(path, contents);
}

void WriteOutputs(const std::map<std::string, std::string>& outputs, const fs::path& folder) {
  for (const std::string& path : Split(ReadFile(folder / kListName).value_or(""), "\n")) {
    if (!outputs.contains(path)) fs::remove(folder / path);
  }
  std::string list;
  for (const auto& [path, _] : outputs) list += path + '\n';
  // The list goes out before the files, so that whatever a run makes before it breaks off is
  // already listed and a later run can remove it.
  WriteIfChanged(folder / kListName, list);
  for (const auto& [path, contents] : outputs) WriteIfChanged(folder / path, contents);
}

}  // namespace

std::set<std::string> Pack(const fs::path& assets, const fs::path& output, Cache& cache) {
  Packing packing(assets, cache);
  for (const auto step : {PackArt, PackAudio, PackTexts, RefuseLeftovers}) {
    packing.Attempt([&] { step(packing); });
  }
  if (packing.Errors().empty()) WriteOutputs(packing.Outputs(), output);
  return packing.Errors();
}
