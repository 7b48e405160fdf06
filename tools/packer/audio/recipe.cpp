/*
 * Reads a recipe file in two passes. First each "clip" line opens a Family, and the lines below it
 * add to that newest family. Then AddMembers checks each family as a whole and turns it into
 * finished recipes, which is why the steps may stand before or after the layers.
 */
#include "packer/audio/recipe.h"

#include <algorithm>
#include <span>

#include <fmt/format.h>

namespace {

constexpr double kMaxSeconds = 20;
constexpr double kLowestLevel = -60;
constexpr double kHighestPeakLevel = -1;
constexpr int kMaxSemitones = 36;
constexpr std::string_view kMemberNumber = "{n}";

using Words = std::span<const std::string>;

// A recipe as written, with {n} still in its name, and the semitones of its members. Without steps
// it stands for a single clip.
struct Family {
  Recipe recipe;
  std::vector<int> steps;
};

// The words are an instrument, a tempo and the notes.
Recipe::Phrase ReadPhrase(const Place& place, Words words) {
  Recipe::Phrase phrase;
  phrase.instrument = words[0] == "drums"
                          ? "channel 10"
                          : fmt::format("program {:.0f}", place.Number(words[0], 0, 127));
  phrase.tempo = static_cast<int>(place.Number(words[1], 20, 2000));
  phrase.notes = fmt::to_string(fmt::join(words.subspan(2), " "));
  return phrase;
}

// For example, "0,0.5 -6 synth 1 sine 440 => reverb 50" starts at 0 and at 0.5 seconds with its
// peak at -6 decibels. The synth part is "synth 1 sine 440" and the effects are "reverb 50".
// Without an arrow the effects stay empty.
Recipe::Layer ReadLayer(const Place& place, Words words) {
  Recipe::Layer layer;
  layer.place = place;
  const auto arrow = std::ranges::find(words, "=>");
  if (arrow != words.end()) layer.effects.assign(arrow + 1, words.end());
  words = {words.begin(), arrow};

  if (words.size() >= 4 && words[2] == "synth") {
    place.Number(words[3], 0.001, kMaxSeconds);  // Without a length, sox would never stop.
    // The word "synth" is kept, because it is itself the name of the sox effect.
    layer.synth.assign(words.begin() + 2, words.end());
  } else if (words.size() >= 6 && words[2] == "abc") {
    layer.phrase = ReadPhrase(place, words.subspan(3));
  } else {
    place.Fail("expected clip, peak, steps, master, or a layer: TIMES LEVEL synth|abc ...");
  }
  for (const std::string& time : Split(words[0], ",")) {
    layer.startTimes.push_back(place.Number(time, 0, kMaxSeconds));
  }
  layer.level = place.Number(words[1], kLowestLevel, 0);
  return layer;
}

void ReadLine(const Place& place, Words words, Family& family) {
  Recipe& recipe = family.recipe;
  const Words rest = words.subspan(1);
  if (words[0] == "peak" && rest.size() == 1) {
    recipe.peakLevel = ReadPeakLevel(place, rest[0]);
  } else if (words[0] == "steps") {
    for (const std::string& word : rest) {
      family.steps.push_back(static_cast<int>(place.Number(word, -kMaxSemitones, kMaxSemitones)));
    }
  } else if (words[0] == "master") {
    recipe.master.insert(recipe.master.end(), rest.begin(), rest.end());
  } else {
    recipe.layers.push_back(ReadLayer(place, words));
  }
  // The clip's own line is not in the text, so the text alone does not tell apart two clips with
  // equal lines.
  recipe.text += fmt::format("{}\n", fmt::join(words, " "));
}

void AddMembers(const Family& family, std::vector<Recipe>& recipes) {
  const Recipe& recipe = family.recipe;
  const size_t numberAt = recipe.name.find(kMemberNumber);
  if (recipe.name.empty() || recipe.name.find('/') != std::string::npos) {
    recipe.place.Fail("a clip needs a name, without '/'");
  }
  if (recipe.layers.empty()) recipe.place.Fail("the clip has no layer");
  // Steps without {n} would give all members the same name, and {n} without steps would have
  // nothing to count.
  if (family.steps.empty() != (numberAt == std::string::npos)) {
    recipe.place.Fail("a family needs both {n} in its name and a line of steps");
  }

  if (family.steps.empty()) recipes.push_back(recipe);
  for (size_t i = 0; i < family.steps.size(); ++i) {
    Recipe& member = recipes.emplace_back(recipe);
    // With the steps 0 4 7, "hit{n}" becomes hit1, hit2 and hit3, at 0, 4 and 7 semitones.
    member.name.replace(numberAt, kMemberNumber.size(), std::to_string(i + 1));
    member.semitones = family.steps[i];
  }
}

}  // namespace

// The length of a plain note is an eighth: at tempo 120 a quarter lasts 0.5 seconds, so the note
// lasts 0.25. Without a metre there are no short bars to warn of, and AbcToMidi fails on warnings.
std::string Recipe::Phrase::ToAbc(int transposition) const {
  return fmt::format(
      "X:1\nT:Phrase\nM:none\nL:1/8\nQ:1/4={}\nK:C\n%%MIDI {}\n%%MIDI transpose {}\n{}\n", tempo,
      instrument, transposition, notes);
}

std::vector<Recipe> ReadRecipes(const Source& source) {
  std::vector<Family> families;
  for (const SourceLine& line : source.ContentLines()) {
    const std::vector<std::string> words = Split(line.text);
    if (words.empty()) continue;
    if (words[0] == "clip") {
      Recipe& recipe = families.emplace_back().recipe;
      recipe.name = fmt::to_string(fmt::join(words.begin() + 1, words.end(), " "));
      recipe.place = line.place;
    } else if (families.empty()) {
      line.place.Fail("expected clip NAME");
    } else {
      ReadLine(line.place, words, families.back());
    }
  }
  std::vector<Recipe> recipes;
  for (const Family& family : families) AddMembers(family, recipes);
  return recipes;
}

double ReadPeakLevel(const Place& place, std::string_view word) {
  return place.Number(word, kLowestLevel, kHighestPeakLevel);
}
