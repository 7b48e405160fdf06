/*
 * Turns one plan line into a PlanLine. ParsePlanLine cuts the line into words, groups those after
 * the first three into fields by key, and only then hands each field to AddField. That stores
 * ingredients, flip and drops directly and rewrites the other fields as lines of a sketch's
 * settings, which AddSetting tries before it keeps them. Shape, theme and drops stay mere names
 * here, and the place is left for the caller to fill in.
 */
#include "drafting/plan_line.h"

#include <algorithm>

#include <fmt/core.h>

#include "engine/io/data_error.h"
#include "game/data/stage.h"
#include "sketch/cell_token.h"
#include "sketch/settings.h"
#include "sketch/words.h"

namespace {

constexpr std::string_view kNoTheme = "-";
// A letter added here has to join kKeys too, since KeyOf lets no other key reach AddField.
constexpr std::string_view kIngredients = "abc";

// Layers that a piece sits in or on. A word of such layers alone gets a random piece.
constexpr PanelType kPieceHolders[] = {
    PanelType::Default_Full, PanelType::Ice_Cage,       PanelType::Lolly_Cage,
    PanelType::Bottle_Cage,  PanelType::Wafer_floor,    PanelType::Jam,
    PanelType::Stele_Hide,   PanelType::Stele,          PanelType::MagicColor,
    PanelType::ConveyerBelt, PanelType::Warp_In,        PanelType::Warp_Out,
    PanelType::FoodArrive,   PanelType::JellyBearStart,
};

bool HoldsPiece(const PanelData& layer) {
  return std::ranges::find(kPieceHolders, layer.paneltype) != std::end(kPieceHolders);
}

// A word stays as it is if it gives an item, starts with '~' or has even one layer outside
// kPieceHolders. Otherwise it is put on ".+", so that a word for an Ice_Cage layer alone, say
// `ice`, becomes `.+ice`.
std::string IngredientWord(std::string_view word) {
  const SketchCell cell = ParseCellToken(word);
  const bool namesPiece = cell.item != ItemType::None || word.starts_with('~');
  if (namesPiece || !std::ranges::all_of(cell.layers, HoldsPiece)) return std::string(word);
  return ".+" + std::string(word);
}

Flip ParseFlip(std::string_view word) {
  constexpr std::pair<std::string_view, Flip> kFlips[] = {
      {"x", Flip::X}, {"y", Flip::Y}, {"xy", Flip::XY}, {"r", Flip::Turn}};
  const auto flip = std::ranges::find(kFlips, word, &std::pair<std::string_view, Flip>::first);
  if (flip == std::end(kFlips)) Expected("x, y, xy or r", word);
  return flip->second;
}

std::string Joined(const Words& words, std::string_view separator) {
  std::string text;
  for (const std::string_view word : words) {
    text.append(text.empty() ? "" : separator).append(word);
  }
  return text;
}

// Each line is tried on a scratch stage, so that a wrong word is caught with its plan's place.
void AddSetting(PlanLine& plan, std::string line) {
  Stage scratch;
  ApplySetting(scratch, SplitAtSpaces(line));
  plan.settings.push_back(std::move(line));
}

// `LollyCage,Red:25` becomes the two lines `mission LollyCage` and `mission Red 25`. Only the form
// is checked here; kind and count are left to ApplySetting.
void AddMissions(PlanLine& plan, std::string_view value) {
  for (const std::string_view mission : Split(value, ',')) {
    const Words parts = Split(mission, ':');
    if (parts.size() > 2 || parts[0].empty()) Expected("KIND or KIND:COUNT", mission);
    AddSetting(plan, fmt::format("mission {}", Joined(parts, " ")));
  }
}

void AddSpawns(PlanLine& plan, std::string_view value) {
  for (const std::string_view spawn : Split(value, ';')) {
    if (SplitAtSpaces(spawn).empty()) Expected("a kind that spawns", spawn);
    AddSetting(plan, fmt::format("spawn {}", spawn));
  }
}

void AddField(PlanLine& plan, std::string_view key, std::string_view value) {
  if (value.empty()) throw DataError(fmt::format("\"{}=\" has no value", key));
  if (key.size() == 1 && kIngredients.find(key[0]) != kIngredients.npos) {
    plan.ingredients[key[0]] = IngredientWord(value);
  } else if (key == "mission") {
    AddMissions(plan, value);
  } else if (key == "colors" || key == "moves") {
    AddSetting(plan, fmt::format("{} {}", key, value));
  } else if (key == "stars") {
    AddSetting(plan, fmt::format("stars {}", Joined(Split(value, ','), " ")));
  } else if (key == "flip") {
    plan.flip = ParseFlip(value);
  } else if (key == "drops") {
    plan.drops = value;
  } else if (key == "spawn") {
    AddSpawns(plan, value);
  } else {  // set
    // KeyOf admits only the keys in kKeys, so `set` is what remains; a new key without a branch of
    // its own would land here as well. Only the first colon divides: `KEY:1:2` becomes `KEY 1:2`.
    const size_t colon = value.find(':');
    if (colon == value.npos) Expected("KEY:VALUE", value);
    AddSetting(plan, fmt::format("{} {}", value.substr(0, colon), value.substr(colon + 1)));
  }
}

constexpr std::string_view kKeys[] = {"a",     "b",    "c",     "mission", "colors", "moves",
                                      "stars", "flip", "drops", "spawn",   "set"};
constexpr std::string_view kRepeatableKey = "set";

// The key of a word that opens a field, or nothing for a word that goes on the one before.
std::string_view KeyOf(std::string_view word) {
  // The `max=2` of a spawn gives nothing, as `max` is not in kKeys, and so it goes on the spawn. A
  // spawn option named like one of kKeys would open a new field instead.
  const size_t equals = word.find('=');
  if (equals == word.npos) return {};
  const std::string_view key = word.substr(0, equals);
  return std::ranges::find(kKeys, key) != std::end(kKeys) ? key : std::string_view{};
}

}  // namespace

PlanLine ParsePlanLine(std::string_view line) {
  // A blank line, or one with just a comment, leaves no words and throws below, so the caller has
  // to pass over such lines.
  const Words words = SplitAtSpaces(line.substr(0, line.find('#')));
  if (words.size() < 3) throw DataError("expected a stage's number, a shape and a theme");
  PlanLine plan;
  plan.number = ParseNumber(words[0]);
  plan.shape = words[1];
  if (words[2] != kNoTheme) plan.theme = words[2];

  // Each field with the words that go on it, as in "spawn=food max=2".
  std::vector<std::pair<std::string_view, Words>> fields;
  for (size_t i = 3; i < words.size(); ++i) {
    const std::string_view key = KeyOf(words[i]);
    if (!key.empty()) {
      const bool isRepeated =
          std::ranges::find(fields, key, &decltype(fields)::value_type::first) != fields.end();
      if (isRepeated && key != kRepeatableKey) {
        throw DataError(fmt::format("\"{}=\" is given twice", key));
      }
      fields.push_back({key, {words[i].substr(key.size() + 1)}});
    } else if (!fields.empty() && fields.back().first == "spawn") {
      fields.back().second.push_back(words[i]);
    } else {
      Expected("KEY=VALUE, with a key out of a b c mission colors moves stars flip drops spawn set",
               words[i]);
    }
  }
  // Fields wait until the whole line is read, because a spawn's value may still grow: `spawn=food
  // max=2` is joined to `food max=2`. The settings keep the order of the line.
  for (const auto& [key, values] : fields) AddField(plan, key, Joined(values, " "));
  return plan;
}
