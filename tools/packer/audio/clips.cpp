/*
 * Turns each tune and recipe into a Clip, which carries the text for its cache key and a function
 * that renders it. TakeClips only reads sources and refuses duplicate names; the slow rendering is
 * left to the parallel pass in PackAudio, and happens when the cache has no entry. Each task there
 * writes the length into its own clip, and the catalog is filled from the clips afterwards.
 */
#include "packer/audio/clips.h"

#include <fmt/core.h>

#include "engine/io/fields.h"
#include "packer/audio/midi.h"
#include "packer/audio/recipe.h"
#include "packer/packing.h"

namespace {

// Music sits under the effects.
constexpr double kTunePeakLevel = -9;
// Takes out any constant offset, which would thump at both ends.
const SoxEffects kCentering = {"highpass", "20"};

struct Clip {
  std::string name;
  Place place;
  std::string inputs;
  std::function<std::string()> render;
  float seconds = 0;
};

double PeakLevelOf(const Source& tune) {
  for (const SourceLine& line : tune.Lines()) {
    const std::vector<std::string> words = Split(line.text);
    if (words.size() == 2 && words[0] == "%%peak") return ReadPeakLevel(line.place, words[1]);
  }
  return kTunePeakLevel;
}

std::string RenderTune(const Source& tune) {
  const double peakLevel = PeakLevelOf(tune);
  const Studio studio({tune.path});
  const std::string midi = studio.AbcToMidi(tune.text);
  const double seconds = MidiSeconds(midi);
  // FoldIntoLoop takes a remainder by the length, so a length of zero must not get that far.
  if (seconds == 0) tune.Fail("the tune has no notes");

  Sound sound = studio.Perform(midi, Studio::Room::Hall);
  sound.FoldIntoLoop(seconds);
  return studio.EncodeOgg(std::move(sound), peakLevel);
}

// A phrase is played in another key; a synthesised sound is played faster or slower.
Sound RenderSource(const Studio& studio, const Recipe::Layer& layer, int semitones) {
  if (layer.synth.empty()) {
    const std::string midi = studio.AbcToMidi(layer.phrase.ToAbc(semitones));
    // RenderEffect adds samples into a mix of one channel, so the two channels of a performance
    // have to be merged first.
    return studio.Perform(midi, Studio::Room::Dry).ToMono();
  }
  const Sound sound = studio.Synthesize(layer.synth);
  // sox counts in hundredths of a semitone here: 3 semitones become "300c".
  return semitones == 0 ? sound : studio.Apply(sound, {"speed", fmt::format("{}00c", semitones)});
}

std::string RenderEffect(const Recipe& recipe) {
  Sound mix;
  for (const Recipe::Layer& layer : recipe.layers) {
    const Studio studio(layer.place);
    Sound source = RenderSource(studio, layer, recipe.semitones);
    source.FadeEnds();
    Sound sound = studio.Apply(std::move(source), layer.effects);
    sound.FadeEnds();
    // Apply changes the level for its own headroom and a fade may lower the peak, so the layer's
    // level is set after both.
    sound.SetPeak(layer.level);
    for (const double time : layer.startTimes) mix.Mix(sound, time);
  }
  const Studio studio(recipe.place);
  // Centering has to come before the trimming, which would take a constant offset for audible
  // sound.
  mix = studio.Apply(studio.Apply(mix, recipe.master), kCentering);
  mix.TrimSilence();
  mix.FadeEnds();
  return studio.EncodeOgg(std::move(mix), recipe.peakLevel);
}

// The tunes come first, since they take longest.
std::vector<Clip> TakeClips(Packing& packing) {
  std::vector<Clip> clips;
  const auto add = [&](Clip clip) {
    const auto twin = std::ranges::find(clips, clip.name, &Clip::name);
    if (twin != clips.end()) {
      clip.place.Fail(fmt::format("\"{}\" is also made by {}", clip.name, twin->place.ToText()));
    }
    clips.push_back(std::move(clip));
  };
  for (const Source& tune : packing.Take("Audio/", ".abc")) {
    packing.Attempt([&] {
      // std::bind copies the source, since the rendering runs after this loop is over.
      add({tune.Stem(), {tune.path}, tune.text, std::bind(RenderTune, tune)});
    });
  }
  for (const Source& source : packing.Take("Audio/", ".sfx")) {
    packing.Attempt([&] {
      for (const Recipe& recipe : ReadRecipes(source)) {
        add({recipe.name, recipe.place, recipe.text, std::bind(RenderEffect, recipe)});
      }
    });
  }
  return clips;
}

}  // namespace

void PackAudio(Packing& packing) {
  std::vector<Clip> clips = TakeClips(packing);
  packing.InParallel(clips, [&](Clip& clip) {
    const std::string path = fmt::format("Audio/{}.ogg", clip.name);
    // The members of a family share one recipe text, steps and all, so it is the path that keeps
    // their cache entries apart.
    std::string ogg = packing.GetCache().Get(path + '\n' + clip.inputs, clip.render);
    clip.seconds = static_cast<float>(OggSeconds(ogg));
    packing.AddOutput(path, std::move(ogg));
  });

  std::map<std::string, float> catalog;
  for (const Clip& clip : clips) catalog[clip.name] = clip.seconds;
  packing.AddOutput("Audio/catalog.json", ToJson(catalog));
}
