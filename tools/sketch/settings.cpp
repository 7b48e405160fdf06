/*
 * Applies one line of a sketch's settings, already split into words, to a stage. ApplySetting
 * looks up the first word in kSettings and hands the line to that function; any other word is
 * taken as the name of a stage field and set through JSON. Spawn settings take the JSON way too,
 * with field names put together from the kind and a suffix. An unknown field name comes back as
 * false, while wrong values end in an error. Lines may build on each other: "focus" and "mission"
 * add to what is there, but "colors" and "spawn" start afresh.
 */
#include "sketch/settings.h"

#include <cctype>

#include <fmt/core.h>

#include "engine/io/fields.h"
#include "game/data/stage.h"
#include "game/data/stage_fields.h"

namespace {

// False when a stage has no such key.
bool SetField(Stage& stage, std::string_view key, std::string_view json) {
  bool isKnown = false;
  VisitStageFields(stage, [&](std::string_view name, auto&) { isKnown |= name == key; });
  if (!isKnown) return false;
  // The key itself is known by now, so the strictness is for names inside the value. The present
  // stage is passed along as the base, so that the other fields keep what they hold.
  const JsonContext strict{UnknownFields::Refuse};
  stage = FromJson(fmt::format("{{\"{}\": {}}}", key, json), "the value", strict, stage);
  return true;
}

// A bare name gets its quotes.
std::string ValueAsJson(const Words& line) {
  std::string value;
  for (size_t i = 1; i < line.size(); ++i) value.append(i > 1 ? " " : "").append(line[i]);
  // Numbers, lists, objects and text already in quotes do not begin with a letter and pass
  // unchanged. The cast is needed because isalpha is undefined for negative characters. With no
  // value at all, value[0] is the terminating null and the text stays empty.
  const bool isName =
      std::isalpha(static_cast<unsigned char>(value[0])) && value != "true" && value != "false";
  return isName ? '"' + value + '"' : value;
}

// The bounds count values, but the line also holds the setting's own word: 1 to 2 values mean 2 or
// 3 words.
void ExpectValues(const Words& line, size_t least, size_t most) {
  if (line.size() > least && line.size() <= most + 1) return;
  throw DataError(fmt::format("wrong number of values after \"{}\"", line.front()));
}

int ParseCoordinate(std::string_view word) {
  const int coordinate = ParseNumber(word);
  if (coordinate < 0 || coordinate >= MatchDefine::MaxX) Expected("a place from 0 to 8", word);
  return coordinate;
}

void SetMoves(Stage& stage, const Words& line) {
  ExpectValues(line, 1, 1);
  stage.limit_Move = ParseNumber(line[1]);
}

void SetColors(Stage& stage, const Words& line) {
  ExpectValues(line, 1, 1);
  // Clears the earlier colours, so that the line names the whole set.
  stage.appearColor = {};
  for (const char letter : line[1]) {
    const auto color = ColorOfLetter(letter);
    if (!color || !IsRealColor(*color)) Expected("letters out of RYGBPO", line[1]);
    stage.appearColor[ColorIndex(*color)] = true;
  }
}

void SetStars(Stage& stage, const Words& line) {
  ExpectValues(line, 3, 3);
  stage.scoreStar1 = ParseNumber(line[1]);
  stage.scoreStar2 = ParseNumber(line[2]);
  stage.scoreStar3 = ParseNumber(line[3]);
}

void AddFocus(Stage& stage, const Words& line) {
  for (size_t i = 1; i < line.size(); ++i) {
    const Words place = Split(line[i], ',');
    if (place.size() != 2) Expected("x,y", line[i]);
    // Cells are numbered row by row: "2,3" becomes 2 + 9 * 3 = 29.
    stage.focus.push_back(ParseCoordinate(place[0]) +
                          MatchDefine::MaxX * ParseCoordinate(place[1]));
  }
}

// Takes the first family whose last kind is not below this one, so the table must follow the order
// of MissionKind. Hamburger is past S_Tree, TimeBomb and Wafer, and lands in Food. Whatever comes
// after Jam is a stele.
MissionType FamilyOf(MissionKind kind) {
  constexpr std::pair<MissionKind, MissionType> kLastOfFamily[] = {
      {MissionKind::S_Tree, MissionType::OrderN}, {MissionKind::TimeBomb, MissionType::OrderS},
      {MissionKind::Wafer, MissionType::Wafer},   {MissionKind::Hamburger, MissionType::Food},
      {MissionKind::Bear, MissionType::Bear},     {MissionKind::IceCream, MissionType::IceCream},
      {MissionKind::Jam, MissionType::Jam},
  };
  for (const auto& [last, family] : kLastOfFamily) {
    if (kind <= last) return family;
  }
  return MissionType::Stele;
}

void AddMission(Stage& stage, const Words& line) {
  ExpectValues(line, 1, 2);
  if (line[1] == "none") return;
  const auto& kinds = EnumEntries<MissionKind>();
  const auto entry = std::ranges::find(kinds, line[1], &EnumEntry::name);
  if (entry == kinds.end()) Expected("a kind of mission", line[1]);

  const auto kind = static_cast<MissionKind>(entry->value);
  const bool hasCount = line.size() > 2;
  // The game counts the steles only for a stage that lists no mission for them.
  if (kind == MissionKind::Stele && !hasCount) return;
  // The first mission listed gives the stage its main type. This must come before the push_back,
  // after which the list is no longer empty.
  if (stage.missionInfo.empty()) stage.missionType = FamilyOf(kind);
  stage.missionInfo.push_back({FamilyOf(kind), kind, hasCount ? ParseNumber(line[2]) : 0});
  stage.SetMissionType(FamilyOf(kind), true);
}

// A kind's key is its name followed by `keySuffix`. Not every kind has every key.
struct SpawnOption {
  std::string_view name;
  std::string_view keySuffix;
  // Set by SetSpawn before the line's own options are read, so an option left out gets this value.
  std::string_view fallback;
  bool isLine = false;
};

constexpr SpawnOption kSpawnOptions[] = {
    {"min", "_MinExist", "0"},
    {"max", "_MaxExist", "81"},
    {"every", "_Interval", "1"},
    {"count", "_SpawnCnt", "1"},
    {"columns", "SpawnLine", "012345678", true},
    {"rows", "SpawnLineY", "012345678", true},
};

// Each digit names one column or row: "036" marks 0, 3 and 6. A 9 is refused by ParseCoordinate.
SpawnLine ParseSpawnLine(std::string_view digits) {
  SpawnLine line{};
  for (size_t i = 0; i < digits.size(); ++i) line[ParseCoordinate(digits.substr(i, 1))] = true;
  return line;
}

bool SetSpawnOption(Stage& stage, std::string_view kind, const SpawnOption& option,
                    std::string_view value) {
  const std::string json =
      option.isLine ? ToJson(ParseSpawnLine(value)) : ToJson(ParseNumber(value));
  return SetField(stage, std::string(kind).append(option.keySuffix), json);
}

void SetSpawn(Stage& stage, const Words& line) {
  ExpectValues(line, 1, 1 + std::size(kSpawnOptions));
  const std::string_view kind = line[1];
  bool isKind = false;
  for (const SpawnOption& option : kSpawnOptions) {
    // The fallbacks wipe what an earlier line set for this kind. With |= the call runs for every
    // option, and one key that exists is enough to prove the kind.
    isKind |= SetSpawnOption(stage, kind, option, option.fallback);
  }
  if (!isKind) Expected("a kind that spawns", kind);

  for (size_t i = 2; i < line.size(); ++i) {
    const Words parts = Split(line[i], '=');
    const auto option = std::ranges::find(kSpawnOptions, parts[0], &SpawnOption::name);
    // The order matters: the option and parts[1] are used only once both are known to exist. An
    // option whose key this kind lacks fails in the last test.
    if (parts.size() != 2 || option == std::end(kSpawnOptions) ||
        !SetSpawnOption(stage, kind, *option, parts[1])) {
      Expected(fmt::format("an option that {} has", kind), line[i]);
    }
  }
}

struct Setting {
  std::string_view word;
  // Gets the whole line, so the values start at line[1].
  void (*apply)(Stage&, const Words&);
};

constexpr Setting kSettings[] = {
    {"moves", SetMoves}, {"colors", SetColors},   {"stars", SetStars},
    {"focus", AddFocus}, {"mission", AddMission}, {"spawn", SetSpawn},
};

}  // namespace

bool ApplySetting(Stage& stage, const Words& line) {
  const auto setting = std::ranges::find(kSettings, line.front(), &Setting::word);
  // The table is searched first, so its words win over stage fields of the same name. False here
  // tells the caller that the word is neither.
  if (setting == std::end(kSettings)) return SetField(stage, line.front(), ValueAsJson(line));
  setting->apply(stage, line);
  return true;
}
