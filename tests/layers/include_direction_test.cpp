// Includes run one way. The engine knows nothing of the game or the host, the game and the host
// know nothing of each other, only the host talks to the window, the drawing and the sound, and
// nothing of the program reaches into the tools. The build already hides a layer's headers from
// whatever does not link it; this reads the include lines themselves, so that a path written
// around the build's folders is caught too.
#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "support/shell.h"

namespace {

namespace fs = std::filesystem;
using testing::IsEmpty;

struct Layer {
  std::string folder;
  // The first folders of the quoted includes it may use.
  std::vector<std::string> mayInclude;
};

const std::vector<Layer> kLayers = {
    {"src/engine", {"engine"}},
    {"src/host", {"engine", "host"}},
    {"src/game", {"engine", "game"}},
    {"tools/packer", {"engine", "packer"}},
    {"tools/sketch", {"engine", "game", "sketch"}},
    {"tools/drafting", {"engine", "game", "sketch", "drafting"}},
    {"tools/playtest", {"engine", "game", "host", "sketch", "playtest"}},
};

// The window, drawing and sound libraries, which belong to the host alone.
const std::vector<std::string> kMachineHeaders = {"SDL", "GL",      "GLES",      "EGL",
                                                  "AL/", "vorbis/", "libnotify/"};
const std::vector<std::string> kMachineFree = {"src/engine", "src/game"};

// The editor sits on the game. The one seam the other way is the list of components, which names
// the editor's too, so that its layouts can be read like any other.
const std::string kEditorFolder = "src/game/editor";
const std::string kComponentList = "src/game/game_components.cpp";

struct Reading {
  std::vector<std::string> faults;
  int files = 0;
};

bool StartsWith(const std::string& text, const std::string& start) {
  return text.compare(0, start.size(), start) == 0;
}

bool AnyStarts(const std::string& text, const std::vector<std::string>& starts) {
  for (const auto& start : starts) {
    if (StartsWith(text, start)) return true;
  }
  return false;
}

// What is wrong with one include of a file of the layer; empty when nothing is.
std::string FaultOf(const Layer& layer, const std::string& file, bool quoted,
                    const std::string& path) {
  if (!quoted) {
    const bool machineFree = AnyStarts(layer.folder, kMachineFree);
    return machineFree && AnyStarts(path, kMachineHeaders) ? "a machine header" : "";
  }
  const std::string first = path.substr(0, path.find('/'));
  bool allowed = false;
  for (const auto& folder : layer.mayInclude) allowed = allowed || first == folder;
  if (!allowed) return "outside its layer";
  const bool inGame = StartsWith(file, "src/game/") && !StartsWith(file, kEditorFolder);
  const bool seesEditor = inGame && StartsWith(path, "game/editor/");
  return seesEditor && file != kComponentList ? "the editor from the game" : "";
}

Reading ReadIncludes(const fs::path& root) {
  static const std::regex kInclude(R"(^\s*#\s*include\s*([<"])([^">]+)[">])");
  Reading reading;
  for (const auto& layer : kLayers) {
    if (!fs::exists(root / layer.folder)) continue;
    for (const auto& entry : fs::recursive_directory_iterator(root / layer.folder)) {
      const auto extension = entry.path().extension();
      if (extension != ".h" && extension != ".cpp") continue;
      ++reading.files;
      const std::string file = fs::relative(entry.path(), root).generic_string();
      std::ifstream stream(entry.path());
      std::smatch match;
      for (std::string line; std::getline(stream, line);) {
        if (!std::regex_search(line, match, kInclude)) continue;
        const std::string fault = FaultOf(layer, file, match[1] == "\"", match[2]);
        if (!fault.empty()) reading.faults.push_back(file + ": " + match[2].str() + ", " + fault);
      }
    }
  }
  return reading;
}

TEST(IncludeDirection, TheSourcesIncludeOneWay) {
  const Reading reading = ReadIncludes(SOURCE_ROOT);
  EXPECT_THAT(reading.faults, IsEmpty());
  EXPECT_GT(reading.files, 500);
}

TEST(IncludeDirection, EachWrongWayIsNamed) {
  const ScratchFolder root;
  const auto write = [&](const std::string& file, const std::string& text) {
    fs::create_directories((fs::path(root.Path()) / file).parent_path());
    std::ofstream(fs::path(root.Path()) / file) << text;
  };
  write("src/engine/clock.h", "#include <vector>\n#include \"engine/tick.h\"\n");
  write("src/engine/scene.cpp", "  #  include \"game/board/board.h\"\n");
  write("src/host/window.cpp", "#include <SDL.h>\n#include \"game/core/game.h\"\n");
  write("src/game/board/board.cpp", "#include <GLES2/gl2.h>\n#include \"../host/window.h\"\n");
  write("src/game/game_components.cpp", "#include \"game/editor/palette.h\"\n");
  write("src/game/ui/menu.cpp", "#include \"game/editor/palette.h\"\n");
  write("src/game/editor/palette.cpp", "#include \"game/editor/palette.h\"\n");
  write("tools/packer/pack.cpp", "#include \"host/window.h\"\n#include \"packer/pack.h\"\n");
  write("tools/playtest/lint.cpp", "#include \"game/editor/palette.h\"\n");

  EXPECT_THAT(ReadIncludes(root.Path()).faults,
              testing::UnorderedElementsAre(
                  "src/engine/scene.cpp: game/board/board.h, outside its layer",
                  "src/host/window.cpp: game/core/game.h, outside its layer",
                  "src/game/board/board.cpp: GLES2/gl2.h, a machine header",
                  "src/game/board/board.cpp: ../host/window.h, outside its layer",
                  "src/game/ui/menu.cpp: game/editor/palette.h, the editor from the game",
                  "tools/packer/pack.cpp: host/window.h, outside its layer"));
}

}  // namespace
