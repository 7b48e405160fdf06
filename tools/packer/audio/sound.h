// Sound in memory, and the arithmetic of mixing and mastering it. Levels are in decibels, of which
// 0 is full scale.
#pragma once

#include <string>
#include <string_view>
#include <vector>

constexpr int kSampleRate = 44100;

class Sound {
 public:
  explicit Sound(int channels = 1) : m_channels(channels) {}

  // Raw bytes are interleaved 32-bit floats.
  static Sound FromRaw(std::string_view bytes, int channels);
  std::string_view Raw() const;

  int Channels() const { return m_channels; }
  double Seconds() const { return static_cast<double>(FrameCount()) / kSampleRate; }
  // Of full scale.
  float Peak() const;

  Sound ToMono() const;
  // The sound must not be silent.
  void SetPeak(double level);
  void Mix(const Sound& other, double atSeconds);
  // What rings on past that length is laid over the start, as the next round would find it.
  void FoldIntoLoop(double seconds);
  // Drops what is too quiet to hear from both ends.
  void TrimSilence();
  // Just enough to start and stop without a click.
  void FadeEnds();

 private:
  size_t FrameCount() const { return m_samples.size() / m_channels; }
  size_t SampleCountFor(double seconds) const;

  int m_channels;
  std::vector<float> m_samples;
};
