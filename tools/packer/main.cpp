#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include "packer/cache.h"
#include "packer/packer.h"

namespace {

int Report(const std::set<std::string>& errors) {
  for (const std::string& error : errors) fmt::print(stderr, "error: {}\n", error);
  return errors.empty() ? EXIT_SUCCESS : EXIT_FAILURE;
}

}  // namespace

int main(int argc, char** argv) try {
  CLI::App app("Turns the game's sources into what it loads: see docs/assets.md.");
  app.require_subcommand(1);
  std::string assets = "Assets";
  std::string output;
  app.add_option("--assets", assets, "The folder of sources")->capture_default_str();

  CLI::App* pack = app.add_subcommand("pack", "Bring a data folder up to date");
  pack->add_option("folder", output, "The data folder")->required();
  CLI11_PARSE(app, argc, argv);

  const auto buildFolder = std::filesystem::read_symlink("/proc/self/exe").parent_path();
  Cache cache(Cache::UserFolderOr(buildFolder / "packer-cache"));
  const auto errors = Pack(assets, output, cache);
  if (cache.MadeCount() > 0) cache.DropUnusedEntries();
  return Report(errors);
} catch (const std::exception& error) {
  return Report({error.what()});
}
