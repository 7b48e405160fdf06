/*
 * Gathers faults in the game's audio and hands each to the sink with the place it belongs to, so
 * one bad clip does not stop the rest. The three checks can run in any order. The first compares
 * names with what is packed, and the other two decode recordings and judge them by SoundPrint and
 * LoopSeam. Besides the faults, they leave their measurements in the public fields for the caller
 * to read.
 */
#include "playtest/sound_lint.h"

#include <algorithm>
#include <iterator>
#include <optional>

#include <fmt/format.h>

#include "engine/audio/audio_clip.h"
#include "engine/io/data_error.h"
#include "engine/io/json.h"
#include "engine/io/resources.h"

namespace {

constexpr std::string_view kTunes[] = {"intro_bgm", "play_bgm1", "play_bgm2", "clear_bgm"};

// What the code asks for by a name of its own making, beside the tunes.
// clang-format off
constexpr std::string_view kEffects[] = {
    "4m", "5m", "5move_reminder", "ad_box", "bear_destroy", "bear_goal", "bear_jump",
    "blockchange", "bomb", "booster_pick", "booster_unlock", "bottle_destroy", "box_open",
    "bread_destroy", "butterfly_ready", "button_click", "buy", "cage_destroy", "ch_2",
    "chameleon_changed", "coin", "compose_amazing", "compose_fantastic", "compose_follow me",
    "compose_perfect", "compose_victory", "compose_well_done", "cracker_destroy", "cre_candy2",
    "create_bonus", "crossbomb", "defense_destroy", "drop", "food_down", "ghost_sound",
    "ice_crush", "icecream_grows", "icecream_removed", "jellymon_eat", "jellymon_jump",
    "lightning", "line", "line_ready", "mcolor", "object_down", "play_click", "popup", "reward",
    "shuffle", "spiral_destroy", "star_c", "swish", "timebomb_destroy", "timebomb_explode",
    "timebomb_ticking", "tm", "w_crush"};
// clang-format on

// The combo sounds are one sound that climbs a scale; the stars of a cleared stage are jingles of
// their own.
constexpr std::string_view kComboFamily = "combo";
constexpr std::string_view kStarFamily = "star";
constexpr int kStarsPerStage = 3;

// An effect is over before the next move.
constexpr double kLongestEffectSeconds = 2.5;
constexpr double kSamplesPerSecond = 44100;

// Below this mean difference of their bands, two clips are heard as the same sound.
constexpr float kAlikeDecibels = 6;

std::string RecordingOf(std::string_view name) {
  return fmt::format("Audio/{}.ogg", name);
}

// Of a combo sound.
std::optional<int> ComboStep(std::string_view name) {
  if (!name.starts_with(kComboFamily)) return std::nullopt;
  const std::string_view step = name.substr(kComboFamily.size());
  // Only digits may follow the family name: "combo12" is step 12, while "combo" alone is no step.
  // The check comes before std::stoi, which throws on text without a number and would read "3x" as
  // 3.
  const bool isNumber = !step.empty() && step.find_first_not_of("0123456789") == step.npos;
  return isNumber ? std::optional(std::stoi(std::string(step))) : std::nullopt;
}

// The clip names are the member names of the catalog's root object. A missing catalog is read as
// an empty object, so it gives no names and CheckClips then finds nothing to check.
std::vector<std::string> PackedClips(Resources& content) {
  const std::string path = "Audio/catalog.json";
  const JsonContext context;
  const JsonDocument catalog(content.Read(path).value_or("{}"), path);
  const JsonValue clips = catalog.Root(context);
  std::vector<std::string> names;
  for (size_t i = 0; i < clips.MemberCount(); ++i) names.emplace_back(clips.MemberName(i));
  return names;
}

}  // namespace

SoundLint::SoundLint(Resources& content, FaultSink addFault)
    : m_content(content), m_addFault(std::move(addFault)) {}

void SoundLint::CheckAskedClips(const std::map<std::string, std::string>& askedByTemplates,
                                int maxCombo) {
  // Emplace leaves a name that is already there, so a clip that both a template and the game ask
  // for is reported once, against the template's file.
  std::map<std::string, std::string> asked = askedByTemplates;
  const std::string game = "the game";
  for (const std::string_view name : kTunes) asked.emplace(name, game);
  for (const std::string_view name : kEffects) asked.emplace(name, game);
  for (int n = 1; n <= maxCombo; ++n) asked.emplace(fmt::format("{}{}", kComboFamily, n), game);
  for (int n = 1; n <= kStarsPerStage; ++n)
    asked.emplace(fmt::format("{}{}", kStarFamily, n), game);
  for (const auto& [name, where] : asked) {
    // Both have to be there: the clip that is found by name and the recording under Audio.
    if (!m_content.Find<AudioClip>(name) || !m_content.Read(RecordingOf(name))) {
      m_addFault(fmt::format("there is no clip \"{}\"", name), where);
    }
  }
}

void SoundLint::CheckClips() {
  struct Heard {
    std::string name;
    SoundPrint print;
  };
  std::vector<Heard> clips;
  for (std::string& name : PackedClips(m_content)) {
    try {
      const std::vector<StereoSample> samples = DecodeClip(m_content, name);
      const double seconds = static_cast<double>(samples.size()) / kSamplesPerSecond;
      // Tunes may be of any length. For the rest, 2.5 s is 110250 samples at 44100 a second, and a
      // clip of exactly that length passes.
      if (seconds > kLongestEffectSeconds && std::ranges::find(kTunes, name) == std::end(kTunes)) {
        m_addFault(fmt::format("the effect \"{}\" lasts {:.1f} s", name, seconds),
                   RecordingOf(name));
      }
      // Reached only by clips that decode; a broken one gets its fault below and is left out of
      // the comparisons.
      clips.push_back({std::move(name), SoundPrint(samples)});
    } catch (const DataError& error) {
      m_addFault(error.what(), RecordingOf(name));
    }
  }
  // Each combo sound is a step above the one before, and sounds like it otherwise.
  const auto checkClimb = [this](const Heard& lower, const Heard& higher) {
    // An equal pitch is a fault too. StrongestHertz moves in steps of about 43 Hz, so two sounds
    // whose peaks fall in the same step count as equal.
    if (higher.print.StrongestHertz() > lower.print.StrongestHertz()) return;
    m_addFault(fmt::format("\"{}\" is no higher than \"{}\"", higher.name, lower.name),
               RecordingOf(higher.name));
  };
  // Takes each pair once, so a likeness is reported once and not again with the names swapped.
  for (size_t i = 0; i < clips.size(); ++i) {
    for (size_t j = i + 1; j < clips.size(); ++j) {
      const auto steps = std::pair(ComboStep(clips[i].name), ComboStep(clips[j].name));
      if (steps.first && steps.second) {
        // Names come in catalog order, where combo10 may stand before combo9, so the climb is
        // tried both ways round. Only neighbours are compared: combo2 and combo4 are not held
        // against each other.
        if (*steps.second == *steps.first + 1) checkClimb(clips[i], clips[j]);
        if (*steps.first == *steps.second + 1) checkClimb(clips[j], clips[i]);
        // Two combo steps are meant to be alike, so they stay out of both the closest pair and the
        // likeness faults.
        continue;
      }
      const float difference = clips[i].print.DifferenceFrom(clips[j].print);
      // An empty name means that no pair has been measured yet. Without that test the initial
      // difference of 0 could never be beaten.
      if (closest.first.empty() || difference < closest.difference) {
        closest = {clips[i].name, clips[j].name, difference};
      }
      if (difference < kAlikeDecibels) {
        m_addFault(fmt::format("\"{}\" sounds like \"{}\" ({:.1f} dB apart)", clips[j].name,
                               clips[i].name, difference),
                   fmt::format("{}, {}", RecordingOf(clips[i].name), RecordingOf(clips[j].name)));
      }
    }
  }
}

void SoundLint::CheckTunes() {
  for (const std::string_view name : kTunes) {
    try {
      const LoopSeam seam(DecodeClip(m_content, std::string(name)));
      if (seam.Clicks()) {
        m_addFault(fmt::format("the loop of \"{}\" clicks at its seam", name), RecordingOf(name));
      }
      if (seam.IsSilent()) {
        m_addFault(fmt::format("the loop of \"{}\" falls silent at its seam", name),
                   RecordingOf(name));
      }
      // A tune with a faulty seam is kept as well, so its numbers can be read beside the fault.
      // One that cannot be decoded has no entry.
      seams.emplace(name, seam);
    } catch (const DataError& error) {
      m_addFault(error.what(), RecordingOf(name));
    }
  }
}
