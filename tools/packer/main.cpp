/*
 * Parses the command line, runs one of two subcommands and turns the errors it gives into lines on
 * stderr and an exit status. Both subcommands read the sources through a Packing and use the same
 * cache folder. An exception that escapes is reported like a single error.
 */
#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include "engine/io/files.h"
#include "packer/art/contact_sheet.h"
#include "packer/packer.h"
#include "packer/packing.h"

namespace {

int Report(const std::set<std::string>& errors) {
  for (const std::string& error : errors) fmt::print(stderr, "error: {}\n", error);
  return errors.empty() ? EXIT_SUCCESS : EXIT_FAILURE;
}

std::set<std::string> WriteSheet(const ContactSheet& sheet, const std::string& assets,
                                 const std::string& path, Cache& cache) {
  Packing packing(assets, cache);
  // The picture is rendered before WriteFile is called, so a render that throws leaves the file at
  // the path as it was.
  packing.Attempt([&] { WriteFile(path, sheet.RenderPng(packing)); });
  return packing.Errors();
}

}  // namespace

int main(int argc, char** argv) try {
  CLI::App app("Turns the game's sources into what it loads: see docs/assets.md.");
  // Exactly one subcommand is accepted, which is why both can store their argument in the same
  // output variable.
  app.require_subcommand(1);
  std::string assets = "Assets";
  std::string output;
  app.add_option("--assets", assets, "The folder of sources")->capture_default_str();

  CLI::App* pack = app.add_subcommand("pack", "Bring a data folder up to date");
  pack->add_option("folder", output, "The data folder")->required();

  ContactSheet sheet;
  CLI::App* preview = app.add_subcommand("sheet", "Draw sprites side by side, with their names");
  preview->add_option("png", output, "The picture to write")->required();
  preview->add_option("filters", sheet.filters, "Parts of the sprites' names or of their paths");
  preview->add_option("--background", sheet.background, "A CSS colour")->capture_default_str();
  preview->add_option("--scale", sheet.scale, "Pixels to the art unit")
      ->check(CLI::Range(0.05, 8.));
  preview->add_flag("--grey", sheet.isGrey, "Take the colour out");
  CLI11_PARSE(app, argc, argv);

  // The link leads to the running executable, so the fallback cache lies beside it whatever the
  // working directory is.
  const auto buildFolder = std::filesystem::read_symlink("/proc/self/exe").parent_path();
  Cache cache(Cache::UserFolderOr(buildFolder / "packer-cache"));
  const auto errors =
      pack->parsed() ? Pack(assets, output, cache) : WriteSheet(sheet, assets, output, cache);
  // A run that found everything in the cache skips the walk through its folder.
  if (cache.MadeCount() > 0) cache.DropUnusedEntries();
  return Report(errors);
} catch (const std::exception& error) {
  return Report({error.what()});
}
