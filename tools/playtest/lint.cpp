#include "playtest/lint.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/engine.h"
#include "engine/io/data_error.h"
#include "engine/io/resources.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_builder.h"
#include "engine/text/text.h"
#include "game/core/sound_manager.h"
#include "game/data/data_manager.h"
#include "game/data/local_text.h"
#include "game/data/table_data_manager.h"
#include "game/match/match_manager.h"
#include "game/ui/map/stage_item_manager.h"
#include "game/ui/tutorial/tutorial_info.h"
#include "game/ui/widgets/text_localization.h"
#include "playtest/campaign_lint.h"
#include "playtest/headless_game.h"
#include "playtest/shots.h"

namespace {

// The packer's list of what it packed, one path a line.
constexpr const char* kPackedList = "packed-files.txt";
constexpr std::string_view kStageFolder = "Data/Stage/";
constexpr std::string_view kPackedText = ".zip";
constexpr std::string_view kJson = ".json";
constexpr auto kTemplateFolders = std::to_array<std::string_view>({"Templates/", "Scenes/", "ui/"});
// What the table gives for a number that it has no row for.
constexpr std::string_view kNoRow = "NULL Data";

std::vector<std::string> Lines(std::string_view text) {
  std::vector<std::string> lines;
  while (!text.empty()) {
    const size_t end = std::min(text.find('\n'), text.size());
    if (end > 0) lines.emplace_back(text.substr(0, end));
    text.remove_prefix(std::min(end + 1, text.size()));
  }
  return lines;
}

bool IsNumber(std::string_view word) {
  return !word.empty() && word.find_first_not_of("0123456789") == word.npos;
}

// The number of a stage's file; nothing for the other files, such as the item tables beside them.
std::optional<int> StageNumber(std::string_view file) {
  if (!file.starts_with(kStageFolder) || !file.ends_with(kPackedText)) return std::nullopt;
  file.remove_prefix(kStageFolder.size());
  file.remove_suffix(kPackedText.size());
  return IsNumber(file) ? std::optional(std::stoi(std::string(file))) : std::nullopt;
}

std::string StageFile(int number) {
  return fmt::format("{}{}{}", kStageFolder, number, kPackedText);
}

// The template's name, for a file that holds one.
std::optional<std::string> TemplateName(std::string_view file) {
  const auto inFolder = [file](std::string_view folder) { return file.starts_with(folder); };
  if (!std::ranges::any_of(kTemplateFolders, inFolder) || !file.ends_with(kJson)) return {};
  return std::string(file.substr(0, file.size() - kJson.size()));
}

// Adds the templates that the objects extend, at any depth.
void CollectParts(JsonValue json, std::set<std::string>& parts) {
  if (json.IsArray()) {
    for (size_t index = 0; index < json.ElementCount(); ++index) {
      CollectParts(json.Element(index), parts);
    }
  }
  if (!json.IsObject()) return;
  for (size_t index = 0; index < json.MemberCount(); ++index) {
    const JsonValue member = json.Member(index);
    if (json.MemberName(index) == "extends" && member.IsString()) parts.insert(member.AsString());
    CollectParts(member, parts);
  }
}

// A label that shows one of many texts, of which a screen shows only one. On that screen, lint sets
// each of the others in it in turn.
struct SharedLabel {
  std::string_view shot;
  std::string_view path;
  // Besides the texts of the tutorial's pages, for the talk box.
  std::vector<int> texts;
  bool showsTutorialPages = false;
};

// The notices: cloud saves, a missing ad, a stage that cannot load, a failed sign-in.
const SharedLabel kSharedLabels[] = {
    {"notice", "/Panel/Card/Message", {191, 192, 193, 194, 195, 196, 199, 3200, 197}},
    {"tutorial_swap", "/TalkBox/Text", {}, true},
};

// Stands in for the values that a text leaves open.
constexpr std::string_view kLongestValue = "8888";

std::string PathOf(const SceneObject& object) {
  const SceneObject* parent = object.Parent();
  return parent && parent->Parent() ? PathOf(*parent) + '/' + object.Name() : object.Name();
}

}  // namespace

ContentLint::ContentLint(Resources& content, bool translationsRequired)
    : m_content(content), m_translationsRequired(translationsRequired) {
  const auto list = content.Read(kPackedList);
  if (!list) throw std::runtime_error(fmt::format("the content has no {}", kPackedList));
  m_packedFiles = Lines(*list);
}

// A label that is wrong on many screens is named once, on the first.
void ContentLint::AddFault(std::string what, std::string where) {
  const auto same = [&what](const Fault& fault) { return fault.what == what; };
  if (std::ranges::any_of(m_faults, same)) return;
  m_faults.push_back({std::move(what), std::move(where)});
}

void ContentLint::CheckFiles() {
  HeadlessGame game(m_content);
  game.Launch();
  CheckStages();
  CheckTemplates();
  CheckTexts();
  CheckSounds();
}

// The campaign's checks see the stages that load.
void ContentLint::CheckStages() {
  std::map<int, Stage> loaded;
  for (const std::string& file : m_packedFiles) {
    const std::optional<int> number = StageNumber(file);
    if (!number) continue;
    ++stages;
    try {
      if (auto stage = DataManager::LoadStage(m_content, *number)) {
        loaded.emplace(*number, std::move(*stage));
      } else {
        AddFault("it cannot be read", file);
      }
    } catch (const DataError& error) {
      AddFault(error.what(), file);
    }
  }
  const int mapStages = StageItemManager::Instance->LastStage;
  for (CampaignFault& fault : FindCampaignFaults(loaded, mapStages)) {
    std::vector<std::string> files;
    for (const int number : fault.stages) files.push_back(StageFile(number));
    AddFault(std::move(fault.what),
             files.empty() ? "the campaign" : fmt::format("{}", fmt::join(files, ", ")));
  }
}

void ContentLint::CheckTemplates() {
  std::vector<std::string> names;
  for (const std::string& file : m_packedFiles) {
    if (auto name = TemplateName(file)) names.push_back(std::move(*name));
  }
  const JsonContext context{UnknownFields::Refuse, &m_content};
  for (const std::string& name : names) {
    try {
      CollectParts(m_content.Get<Template>(name).Document().Root(context), m_parts);
    } catch (const DataError& error) {
      AddFault(error.what(), name + std::string(kJson));
      m_parts.insert(name);
    }
  }
  for (const std::string& name : names) {
    if (!m_parts.contains(name)) CheckTemplate(name);
  }
}

// Builds it apart from any scene, as the game does before it attaches an object. A part that
// others extend is not built alone, since the handlers and objects that it names are theirs.
void ContentLint::CheckTemplate(const std::string& name) {
  ++templates;
  const std::string file = name + std::string(kJson);
  try {
    const SceneBuilder builder(m_content.Get<Template>(name));
    const SceneObject& built = builder.Instance();
    for (const auto* label : built.GetComponentsInChildren<TextLocalization>()) {
      m_askedTexts.emplace(label->TextIndex, file);
    }
    for (const auto* page : built.GetComponentsInChildren<TutorialInfo>()) {
      if (page->m_TextTableIndex < 1) continue;
      m_askedTexts.emplace(page->m_TextTableIndex, file);
      m_tutorialTexts.insert(page->m_TextTableIndex);
    }
    for (const auto* sound : built.GetComponentsInChildren<PlayEffectSound>()) {
      m_askedClips.emplace(sound->Clip(), file);
    }
    for (const auto* match : built.GetComponentsInChildren<MatchManager>()) {
      m_maxCombo = std::max(m_maxCombo, match->MaxComboCount());
    }
  } catch (const DataError& error) {
    AddFault(error.what(), file);
  }
}

// The packer gives a language that lacks a text the English one.
void ContentLint::CheckTexts() {
  TableDataManager& table = TableDataManager::Instance();
  // Arabic breaks its own lines, so the table gives it spaces for the line breaks.
  const auto textIn = [&table](Language language, int number) {
    table.SetCurrentLanguage(language);
    std::string text = table.GetLocalizeText(number);
    std::ranges::replace(text, '\n', ' ');
    return text;
  };
  for (const auto& [number, file] : m_askedTexts) {
    ++texts;
    const std::string english = textIn(Language::EN, number);
    if (english.empty() || english == kNoRow) {
      AddFault(fmt::format("there is no text {}", number), file);
      continue;
    }
    for (size_t index = 0; index < kLanguageCodes.size(); ++index) {
      const auto language = static_cast<Language>(index);
      if (language == Language::EN || textIn(language, number) != english) continue;
      const std::string code(kLanguageCodes[index]);
      ++untranslated[code];
      if (m_translationsRequired) AddFault(fmt::format("text {} is not in {}", number, code), file);
    }
  }
  table.SetCurrentLanguage(Language::EN);
}

void ContentLint::CheckSounds() {
  SoundLint sounds(m_content, [this](std::string what, std::string where) {
    AddFault(std::move(what), std::move(where));
  });
  sounds.CheckAskedClips(m_askedClips, m_maxCombo);
  sounds.CheckClips();
  sounds.CheckTunes();
  seams = std::move(sounds.seams);
  closestClips = std::move(sounds.closest);
}

void ContentLint::CheckLabels(const std::vector<Shot>& shots, Language language) {
  for (const Shot& shot : shots) {
    HeadlessGame game(m_content);
    try {
      shot.SetUp(game, language);
    } catch (const std::exception& error) {
      AddFault(fmt::format("the game does not get there: {}", error.what()), shot.name);
      continue;
    }
    CheckShownLabels(game, shot.name);
    for (const SharedLabel& shared : kSharedLabels) {
      if (shared.shot != shot.name) continue;
      std::set<int> texts(shared.texts.begin(), shared.texts.end());
      if (shared.showsTutorialPages) texts.insert(m_tutorialTexts.begin(), m_tutorialTexts.end());
      CheckSharedLabel(game, shot.name, shared.path, texts);
    }
  }
}

void ContentLint::CheckShownLabels(HeadlessGame& game, const std::string& shot) {
  SceneObject& root = game.engine->GetScene().Root();
  for (const Text* label : root.GetComponentsInChildren<Text>()) {
    if (!label->IsLive() || label->GetText().empty()) continue;
    CheckLabel(*label, shot);
  }
}

void ContentLint::CheckSharedLabel(HeadlessGame& game, const std::string& shot,
                                   std::string_view path, const std::set<int>& texts) {
  SceneObject& root = game.engine->GetScene().Root();
  for (Text* label : root.GetComponentsInChildren<Text>()) {
    if (!label->IsLive() || !PathOf(label->Object()).ends_with(path)) continue;
    for (const int number : texts) {
      label->SetText(FormatText(LocalText(number), {kLongestValue, kLongestValue}));
      CheckLabel(*label, shot);
    }
    return;
  }
  AddFault(fmt::format("{} does not show", path), shot);
}

void ContentLint::CheckLabel(const Text& label, const std::string& shot) {
  ++labels;
  const TextLayout& layout = label.Layout();
  const std::string path = PathOf(label.Object());
  if (label.GetText().find(kNoRow) != std::string::npos) {
    AddFault(fmt::format("{}: the table has no text for it", path), shot);
  }
  if (layout.lacksGlyphs) {
    AddFault(fmt::format("{}: no font has all of \"{}\"", path, label.GetText()), shot);
  }
  if (!layout.fits) {
    AddFault(fmt::format("{}: \"{}\" does not fit its label", path, label.GetText()), shot);
  }
}
