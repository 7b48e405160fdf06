// A stage played by the greedy bot with the sound on, as the speakers would get it: the game's
// output is mixed by OpenAL's loopback device, one tick at a time, and measured.
#pragma once

#include <cstdint>
#include <vector>

#include "host/desktop/ogg_stream.h"
#include "playtest/bot.h"

class Resources;
struct NamedStage;

struct StageMix {
  // The same run three times, with music and effects, with music alone and with effects alone.
  std::vector<StereoSample> mix;
  std::vector<StereoSample> music;
  std::vector<StereoSample> effects;
  RunEnd end = RunEnd::Stuck;
};

// From the start of play to a while after the stage has ended, when its jingles have sounded.
// Throws when the three runs differ in length, since then they were not the same run.
StageMix RecordStageMix(Resources& content, const NamedStage& stage, uint64_t seed);

struct MixLevels {
  explicit MixLevels(const StageMix& mix);

  // Of the whole mix, in decibels of full scale, and how many of its samples hit full scale.
  double peak = 0;
  int clipped = 0;
  // What each part measures on its own, over the tenths of a second in which it sounds.
  double musicLevel = 0;
  double effectsLevel = 0;
  double musicPeak = 0;
  double effectsPeak = 0;
  double seconds = 0;

  bool Clips() const { return clipped > 0; }
  // The effects stand out above the tune by a clear margin.
  bool IsMusicUnderEffects() const;
};
