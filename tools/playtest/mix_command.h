// `playtest mix`: plays a stage with the bot and the sound on, mixes it as the speakers would get
// it (stage_mix.h) and prints one line; levels are in decibels of full scale.
//
//   {"stage": 12, "end": "win", "seconds": 74.2, "peak_db": -4.1, "clipped": 0,
//    "music_db": -27.5, "effects_db": -19.8, "music_peak_db": -9.3, "effects_peak_db": -4.6}
//
// The music's and the effects' levels are measured apart, each over the tenths of a second in which
// it sounds. A mix that clips, or whose music is not under its effects, is a fault.
#pragma once

#include <string>

#include "playtest/command.h"

struct MixCommand {
  ExitStatus Run(const CommonOptions& common) const;

  std::string stage;
  // Where to write the whole mix as a WAV file, if anywhere.
  std::string outPath;
};
