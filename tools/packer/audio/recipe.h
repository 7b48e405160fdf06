// A sound effect as its ".sfx" file describes it. docs/assets.md has the format.
#pragma once

#include <string>
#include <vector>

#include "packer/audio/studio.h"

struct Recipe {
  struct Phrase {
    std::string instrument;  // As a MIDI directive chooses it.
    int tempo = 0;
    std::string notes;

    std::string ToAbc(int transposition) const;
  };

  struct Layer {
    Place place;
    std::vector<double> startTimes;
    double level = 0;
    // The source is one of these two.
    SoxEffects synth;
    Phrase phrase;
    SoxEffects effects;
  };

  std::string name;
  Place place;
  double peakLevel = -6;
  int semitones = 0;
  std::vector<Layer> layers;
  SoxEffects master;
  std::string text;  // The lines from which the above was read.
};

// A family comes as one recipe for each of its members.
std::vector<Recipe> ReadRecipes(const Source& source);

double ReadPeakLevel(const Place& place, std::string_view word);
