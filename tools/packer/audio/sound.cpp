/*
 * Works on one flat list in which the samples of a frame lie side by side, one for each channel.
 * Lengths and cuts are therefore worked out in whole frames and then multiplied by the channels,
 * or left and right would change places.
 */
#include "packer/audio/sound.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double kSilenceBelowPeak = -54;
constexpr float kFadeInFrames = 0.001f * kSampleRate;
constexpr float kFadeOutFrames = 0.008f * kSampleRate;

// A level of -20 gives 0.1, and -6 gives about 0.5.
float Amplitude(double level) {
  return static_cast<float>(std::pow(10, level / 20));
}

}  // namespace

Sound Sound::FromRaw(std::string_view bytes, int channels) {
  Sound sound(channels);
  // The division drops an incomplete last frame: 20 bytes of stereo hold 5 samples, of which 4 are
  // kept.
  sound.m_samples.resize(bytes.size() / sizeof(float) / channels * channels);
  bytes.copy(reinterpret_cast<char*>(sound.m_samples.data()), sound.Raw().size());
  return sound;
}

std::string_view Sound::Raw() const {
  return {reinterpret_cast<const char*>(m_samples.data()), m_samples.size() * sizeof(float)};
}

float Sound::Peak() const {
  float peak = 0;
  for (const float sample : m_samples) peak = std::max(peak, std::abs(sample));
  return peak;
}

Sound Sound::ToMono() const {
  Sound mono;
  mono.m_samples.resize(FrameCount());
  for (size_t i = 0; i < m_samples.size(); ++i) {
    mono.m_samples[i / m_channels] += m_samples[i] / static_cast<float>(m_channels);
  }
  return mono;
}

void Sound::SetPeak(double level) {
  const float factor = Amplitude(level) / Peak();
  for (float& sample : m_samples) sample *= factor;
}

void Sound::Mix(const Sound& other, double atSeconds) {
  const size_t start = SampleCountFor(atSeconds);
  m_samples.resize(std::max(m_samples.size(), start + other.m_samples.size()));
  for (size_t i = 0; i < other.m_samples.size(); ++i) m_samples[start + i] += other.m_samples[i];
}

void Sound::FoldIntoLoop(double seconds) {
  const size_t length = SampleCountFor(seconds);
  // The remainder also handles a tail longer than a whole round: with a loop of 10 seconds, what
  // sounds at 23 is added at 3.
  for (size_t i = length; i < m_samples.size(); ++i) m_samples[i % length] += m_samples[i];
  m_samples.resize(length);
}

void Sound::TrimSilence() {
  const float threshold = Peak() * Amplitude(kSilenceBelowPeak);
  const auto isAudible = [&](float sample) { return std::abs(sample) > threshold; };
  // Rounds down to whole frames, so 5 quiet samples of stereo count as 4. It serves both ends,
  // given reversed iterators for the far one.
  const auto silenceBefore = [&](auto first, auto last) {
    return (std::find_if(first, last, isAudible) - first) / m_channels * m_channels;
  };
  m_samples.resize(m_samples.size() - silenceBefore(m_samples.rbegin(), m_samples.rend()));
  m_samples.erase(m_samples.begin(),
                  m_samples.begin() + silenceBefore(m_samples.begin(), m_samples.end()));
}

void Sound::FadeEnds() {
  for (size_t i = 0; i < m_samples.size(); ++i) {
    const size_t frame = i / m_channels;
    const auto framesBefore = static_cast<float>(frame);
    const auto framesAfter = static_cast<float>(FrameCount() - 1 - frame);
    // The first and last frames become zero. Frame 22 of a long sound is scaled by 22 / 44.1,
    // about half.
    m_samples[i] *= std::min({1.f, framesBefore / kFadeInFrames, framesAfter / kFadeOutFrames});
  }
}

size_t Sound::SampleCountFor(double seconds) const {
  return std::llround(seconds * kSampleRate) * m_channels;
}
