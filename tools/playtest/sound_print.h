// What a recording sounds like, as numbers: how loud each band of pitch is over time, which lets
// two clips be compared by ear without a listener, and how smoothly a tune runs from its last
// sample into its first.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "host/desktop/ogg_stream.h"

class Resources;

// The whole of the clip's recording. Throws a DataError when it is missing or broken.
std::vector<StereoSample> DecodeClip(Resources& content, const std::string& name);

class SoundPrint {
 public:
  explicit SoundPrint(std::span<const StereoSample> samples);

  // The mean difference, in decibels, of the bands that either clip sounds in, with each clip
  // measured from its own loudest moment: 0 for one sound at two levels.
  float DifferenceFrom(const SoundPrint& other) const;
  // The frequency that carries the most of the sound, in hertz.
  float StrongestHertz() const { return m_strongestHertz; }

 private:
  // Decibels below the clip's loudest band, by frame and band.
  std::vector<std::vector<float>> m_frames;
  float m_strongestHertz = 0;
};

// Where a loop restarts, as the mixer plays it: the last samples, then the first again.
struct LoopSeam {
  explicit LoopSeam(std::span<const StereoSample> samples);

  // A click is a step much larger than the tune's own; a gap is a seam much quieter than the tune.
  bool Clicks() const;
  bool IsSilent() const;

  // From the last sample to the first, of full scale, the larger of the two channels.
  float jump = 0;
  // Nine in ten of the tune's steps from one sample to the next are no larger.
  float typicalStep = 0;
  // The loudness of the quieter side of the seam, and of the whole tune, in decibels of full scale.
  float seamLevel = 0;
  float level = 0;
};
