// The outside tools that make and shape sound. The same input always gives the same samples.
// Whatever a tool objects to is a DataError at the studio's place.
#pragma once

#include <string>
#include <vector>

#include "packer/audio/sound.h"
#include "packer/workbench.h"

using SoxEffects = std::vector<std::string>;

class Studio {
 public:
  enum class Room { Dry, Hall };

  explicit Studio(const Place& place) : m_place(place), m_bench(place) {}

  // If the place is a whole file, the ABC is that file's text, and errors give their own line.
  std::string AbcToMidi(std::string_view abc) const;
  // In stereo, with the tail in which the last notes die away.
  Sound Perform(std::string_view midi, Room room) const;

  // In mono, from effects that open with "synth".
  Sound Synthesize(const SoxEffects& effects) const;
  // The level of the result is arbitrary.
  Sound Apply(Sound sound, const SoxEffects& effects) const;

  // Peaks near that level, or lower if that is what it takes to decode without clipping.
  std::string EncodeOgg(Sound sound, double peakLevel) const;

 private:
  Sound Sox(const std::vector<std::string>& input, int channels, const SoxEffects& effects) const;
  Sound ReadAudible(int channels) const;

  Place m_place;
  Workbench m_bench;
};

// From the file's last page.
double OggSeconds(std::string_view ogg);
