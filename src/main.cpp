// Reads the command line and the player's settings, and plays the game in a window.

#include <charconv>
#include <optional>
#include <random>
#include <stdexcept>

#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include "engine/base/log.h"
#include "engine/engine.h"
#include "engine/io/files.h"
#include "engine/io/resources.h"
#include "engine/io/settings.h"
#include "engine/scene/scene.h"
#include "game/editor/stage_file.h"
#include "game/game_components.h"
#include "host/desktop/desktop_host.h"
#include "host/desktop/machine.h"

namespace {

// What the command line may set. An optional member stays empty unless its option was given, so
// that Play can tell a choice from a default.
struct Options {
  std::optional<std::string> dataFolder;
  std::optional<Vec2i> windowSize;
  std::optional<int> editorStage;
  uint64_t seed = std::random_device()();
};

bool IsWindowSize(Vec2i size) {
  // Clamping works on each side by itself and leaves the size unchanged only when both are in
  // range, the limits included.
  return size == glm::clamp(size, DesktopWindow::kMinSide, DesktopWindow::kMaxSide);
}

// Shared by the settings and --size, so that both messages state the same limits.
std::string WindowSizeRule() {
  return fmt::format("each from {} to {}", DesktopWindow::kMinSide, DesktopWindow::kMaxSide);
}

// The settings' section "window".
struct WindowSettings {
  void Describe(Fields& field) {
    field("size", size);
    // Checked once the field has been read, so that a size from the player's settings obeys the
    // same limits as one from the command line.
    field.Require(IsWindowSize(size), "size must be [width, height], " + WindowSizeRule());
  }

  Vec2i size{DesktopWindow::kMinSide};
};

// Unlike CLI11's own conversion, this takes neither "-1" nor too many digits for a huge number.
template <class T>
std::optional<T> ParseWhole(std::string_view text) {
  T number{};
  const auto [end, error] = std::from_chars(text.begin(), text.end(), number);
  // from_chars stops at the first character it cannot use, so reaching the end matters: "12x"
  // reads 12, stops before the x and gives nothing. An empty text is an error. A signed T does
  // accept a minus sign, which leaves the range to the caller.
  return error == std::errc() && end == text.end() ? std::optional(number) : std::nullopt;
}

Vec2i ParseSize(std::string_view text) {
  if (const size_t cross = text.find('x'); cross != text.npos) {
    // The text is split at its first x: "540x960" gives 540 and 960. In "540x960x2" the second
    // part is "960x2", no whole number, so it counts as 0 and the range check judges it.
    const Vec2i size(ParseWhole<int>(text.substr(0, cross)).value_or(0),
                     ParseWhole<int>(text.substr(cross + 1)).value_or(0));
    if (IsWindowSize(size)) return size;
  }
  throw CLI::ValidationError("--size", "expected WxH, " + WindowSizeRule());
}

std::string ParseFolder(const std::string& text) {
  // With an empty name, Play would look for "/settings.json" at the root of the file system.
  if (text.empty()) throw CLI::ValidationError("--data-dir", "expected the name of a folder");
  return text;
}

uint64_t ParseSeed(std::string_view text) {
  if (const auto seed = ParseWhole<uint64_t>(text)) return *seed;
  throw CLI::ValidationError("--seed", "expected a whole number, 0 or more");
}

// The callbacks keep a reference to `options`, which must therefore live until the parsing is
// over.
void DeclareOptions(CLI::App& app, Options& options) {
  const auto add = [&app](const char* name, const char* form, const char* help, auto take) {
    // Each value is taken as plain text, so that the parsers above decide what is valid and not
    // CLI11's conversion.
    app.add_option_function<std::string>(name, take, help)->type_name(form);
  };
  add("--data-dir", "FOLDER", "Saved games and settings.json (default: $XDG_DATA_HOME/threematch)",
      [&](const std::string& text) { options.dataFolder = ParseFolder(text); });
  add("--size", "WxH", "The window's size, such as 540x960",
      [&](const std::string& text) { options.windowSize = ParseSize(text); });
  add("--editor", "STAGE", "Opens the stage editor on that stage, in a landscape window",
      [&](const std::string& text) {
        const auto stage = ParseWhole<int>(text);
        if (!stage || *stage < 1)
          throw CLI::ValidationError("--editor", "expected a stage, 1 or more");
        options.editorStage = stage;
      });
  add("--seed", "NUMBER", "Fixes the game's chance (default: new at every start)",
      [&](const std::string& text) { options.seed = ParseSeed(text); });
}

void Play(const Options& options) {
  const std::string dataFolder =
      options.dataFolder ? *options.dataFolder : Machine::UserDataHome() + "/threematch";
  const std::string packedFolder = Machine::ProgramFolder() + "/data";
  Resources resources(packedFolder);

  Settings& settings = resources.Shared<Settings>();
  const std::string overrides = dataFolder + "/settings.json";
  // The player's settings have to be laid over the packed ones before the window's section is read
  // and the host is made; an override that came later would miss the window's size.
  if (const auto text = ReadFile(overrides)) settings.Override(*text, overrides);
  const auto window = settings.Section<WindowSettings>("window");

  Vec2i size = options.windowSize.value_or(window.size);
  // The editor turns a portrait size on its side, 540x960 into 960x540, but only one from the
  // settings. A size given with --size is kept as it was asked for.
  if (options.editorStage && !options.windowSize && size.x < size.y) std::swap(size.x, size.y);
  DesktopHost host(resources, size, dataFolder);
  Engine engine(host, resources, options.seed);
  AddGameComponents(engine.GetComponentTypes());
  if (options.editorStage) {
    PrepareEditorMode(resources, *options.editorStage, packedFolder);
    engine.GetScene().Load(kEditorScene);
  } else {
    engine.GetScene().Load("Splash");
  }
  host.Run(engine);
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App app("Threematch, a match-3 puzzle game.", "threematch");
  Options options;
  DeclareOptions(app, options);
  try {
    app.parse(argc, argv);
    Play(options);
    return EXIT_SUCCESS;
  } catch (const CLI::Success& request) {
    // A request for help arrives as CLI::Success, which is itself a runtime_error, so this handler
    // must stand before the next one. Otherwise the help would be logged as an error and the
    // program would report a failure.
    return app.exit(request);
  } catch (const std::runtime_error& error) {
    // Refused options end here too, since CLI11's errors derive from runtime_error.
    Log::Error(error.what());
    return EXIT_FAILURE;
  }
}
