// A fixture that packs a few sources in a temporary folder, with a cache of its own.
#pragma once

#include <fmt/format.h>

#include "packer/cache.h"
#include "packer/packer.h"
#include "packer/workbench.h"
#include "support/engine_test.h"

class PackerTest : public testing::Test {
 protected:
  PackerTest() { Add("settings.json", R"({"archive": {"zipCode": "70007700"}})"); }  // "pw"

  void Add(const std::string& path, std::string_view text) { bench.Write("Assets/" + path, text); }
  void Remove(const std::string& path) { remove(bench.Folder() / "Assets" / path); }

  // Gives the errors, one to a line.
  std::string RunPacker() {
    Cache cache(bench.Folder() / "cache");
    const auto errors = Pack(bench.Folder() / "Assets", data, cache);
    madeCount = cache.MadeCount();
    return fmt::to_string(fmt::join(errors, "\n"));
  }

  static std::string Svg(std::string_view attributes, std::string_view body) {
    return fmt::format("<svg xmlns='http://www.w3.org/2000/svg' {}>\n{}\n</svg>", attributes, body);
  }

  Workbench bench{{"test"}};
  const std::filesystem::path data = bench.Folder() / "data";
  Resources resources{data};
  int madeCount = 0;
};
