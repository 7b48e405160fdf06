/*
 * Turns the stage argument of a command line into stages that are ready to play. LoadNamedStage
 * tells the forms apart by prefix and digits and hands each to its own loader. LoadNamedStages
 * looks for a range first and leaves the rest to LoadNamedStage. In both, the outer catch turns a
 * DataError from the loaders into a Refusal.
 */
#include "playtest/stage_argument.h"

#include <fmt/core.h>

#include "engine/io/data_error.h"
#include "engine/io/files.h"
#include "game/data/data_manager.h"
#include "game/data/stage_text.h"
#include "playtest/command.h"
#include "playtest/random_stage.h"
#include "sketch/sketch.h"
#include "sketch/words.h"

namespace {

bool IsNumber(std::string_view word) {
  // An empty word is no number, which is how "random:" without a seed comes to be refused.
  return !word.empty() && word.find_first_not_of("0123456789") == std::string_view::npos;
}

NamedStage LoadNumber(Resources& content, int number) {
  const auto stage = DataManager::LoadStage(content, number);
  if (!stage) throw Refusal(fmt::format("there is no stage {}", number));
  return {*stage, number};
}

constexpr std::string_view kRandom = "random:";

NamedStage LoadRandom(int seed) {
  std::string sketch = RandomSketch(seed);
  const std::string name = fmt::format("{}{}", kRandom, seed);
  // The fields are filled in order, so SketchStage has read the text before it is moved away.
  return {.record = SketchStage(sketch, name), .path = name, .sketch = std::move(sketch)};
}

NamedStage LoadFile(const std::string& path) {
  const auto text = ReadFile(path);
  if (!text) throw Refusal("there is no file " + path);
  if (!path.ends_with(".sketch")) return {.record = ParseStage(*text, path), .path = path};
  return {.record = SketchStage(*text, path), .path = path, .sketch = *text};
}

}  // namespace

NamedStage LoadNamedStage(Resources& content, const std::string& argument) try {
  if (argument.starts_with(kRandom)) {
    const std::string_view seed = std::string_view(argument).substr(kRandom.size());
    if (!IsNumber(seed)) throw Refusal("random: wants a seed, such as random:17");
    return LoadRandom(ParseNumber(seed));
  }
  return IsNumber(argument) ? LoadNumber(content, ParseNumber(argument)) : LoadFile(argument);
} catch (const DataError& error) {
  throw Refusal(error.what());
}

std::vector<NamedStage> LoadNamedStages(Resources& content, const std::string& argument) try {
  const bool isRandom = argument.starts_with(kRandom);
  // "random:0-1999" splits into "0" and "1999" once its prefix is off. "a-b.txt" splits in two as
  // well, but its ends are not digits, so it is loaded as a file.
  const Words ends = Split(std::string_view(argument).substr(isRandom ? kRandom.size() : 0), '-');
  if (ends.size() != 2 || !IsNumber(ends[0]) || !IsNumber(ends[1])) {
    return {LoadNamedStage(content, argument)};
  }
  std::vector<NamedStage> stages;
  // Both ends belong to the range: "3-5" gives three stages, "5-5" one, and "5-3" none, which is
  // refused below.
  for (int number = ParseNumber(ends[0]); number <= ParseNumber(ends[1]); ++number) {
    stages.push_back(isRandom ? LoadRandom(number) : LoadNumber(content, number));
  }
  if (stages.empty()) throw Refusal("the range " + argument + " runs backwards");
  return stages;
} catch (const DataError& error) {
  throw Refusal(error.what());
}
