/*
 * Turns decoded samples into two kinds of measurement. A SoundPrint cuts the clip into overlapping
 * frames, takes the spectrum of each and sums it into bands of pitch, which DifferenceFrom
 * compares frame by frame. A LoopSeam works on the samples themselves, setting the step and
 * loudness at the loop point against those of the whole tune. Both do their work in the
 * constructor and keep only the results, so the samples may go afterwards.
 */
#include "playtest/sound_print.h"

#include <algorithm>
#include <cmath>
#include <complex>
#include <numbers>

#include "engine/io/data_error.h"
#include "engine/io/resources.h"

namespace {

constexpr float kSamplesPerSecond = 44100;
constexpr float kFullScale = 32768;

// Frames of 23 ms, half overlapping; a clip is known by its first four seconds.
constexpr size_t kFrameSamples = 1024;
constexpr size_t kHop = kFrameSamples / 2;
// 4 * 44100 / 512 gives 344 frames.
constexpr size_t kMostFrames = 4 * static_cast<size_t>(kSamplesPerSecond) / kHop;
// Third-octave bands over what small speakers play.
constexpr int kBands = 24;
// With 24 bands at three to an octave they span eight octaves, from 80 Hz up to 20480 Hz.
constexpr float kLowestHertz = 80;
constexpr float kBandsPerOctave = 3;
// Quieter than this below the loudest band is not heard beside it.
constexpr float kFloorDecibels = -60;

// Of a click, in a tune: the last and first 20 ms; and the share of steps that are larger than
// the typical one.
constexpr size_t kSeamSamples = static_cast<size_t>(kSamplesPerSecond) / 50;
constexpr float kTypicalStepQuantile = 0.9f;
// A step at the seam may be as large as the loudest notes' steps, which are several typical ones.
constexpr float kClickSteps = 8;
constexpr float kGapDecibels = 24;

float Mono(StereoSample sample) {
  return (static_cast<float>(sample.left) + static_cast<float>(sample.right)) / (2 * kFullScale);
}

float Decibels(float power) {
  // The lower limit keeps digital silence at -120 dB, where the logarithm of 0 would give minus
  // infinity and spoil later sums.
  return 10 * std::log10(std::max(power, 1e-12f));
}

// In place; the size is a power of two.
void Transform(std::vector<std::complex<float>>& values) {
  const size_t size = values.size();
  // Puts the values in bit-reversed order, which the passes below need to work in place. Here j
  // counts as i does but with its bits mirrored: of 8 values, 1 trades places with 4. Swapping
  // only when i is less than j keeps a pair from being swapped back.
  for (size_t i = 1, j = 0; i < size; ++i) {
    size_t bit = size >> 1;
    for (; j & bit; bit >>= 1) j ^= bit;
    j ^= bit;
    if (i < j) std::swap(values[i], values[j]);
  }
  // Each pass joins neighbouring transforms of half the length into one, from pairs up to the full
  // size.
  for (size_t length = 2; length <= size; length <<= 1) {
    const float angle = -2 * std::numbers::pi_v<float> / static_cast<float>(length);
    const std::complex<float> turn(std::cos(angle), std::sin(angle));
    for (size_t start = 0; start < size; start += length) {
      std::complex<float> twiddle(1);
      for (size_t k = 0; k < length / 2; ++k) {
        const std::complex<float> odd = values[start + k + length / 2] * twiddle;
        values[start + k + length / 2] = values[start + k] - odd;
        values[start + k] += odd;
        twiddle *= turn;
      }
    }
  }
}

// The power of each frequency bin of a Hann-windowed frame.
std::vector<float> PowerSpectrum(std::span<const float> frame) {
  std::vector<std::complex<float>> values(kFrameSamples);
  // The last frame of a clip may be short. The rest of the values stay 0, and the window keeps its
  // full width.
  for (size_t i = 0; i < frame.size(); ++i) {
    const float phase = 2 * std::numbers::pi_v<float> * static_cast<float>(i) / kFrameSamples;
    values[i] = frame[i] * (0.5f - 0.5f * std::cos(phase));
  }
  Transform(values);
  // The input is real, so the upper half of the spectrum mirrors the lower and is left out.
  std::vector<float> power(kFrameSamples / 2);
  for (size_t bin = 0; bin < power.size(); ++bin) power[bin] = std::norm(values[bin]);
  return power;
}

// Gives -1 for a bin outside the bands. Bin 1, at 43 Hz, is too low; bin 24, at about 1034 Hz,
// lies 3.69 octaves above 80 Hz and falls in band 11. The test for the lowest pitch also keeps bin
// 0 from the logarithm.
int BandOf(size_t bin) {
  const float hertz = static_cast<float>(bin) * kSamplesPerSecond / kFrameSamples;
  if (hertz < kLowestHertz) return -1;
  const int band = static_cast<int>(std::log2(hertz / kLowestHertz) * kBandsPerOctave);
  return band < kBands ? band : -1;
}

}  // namespace

std::vector<StereoSample> DecodeClip(Resources& content, const std::string& name) {
  const std::string path = "Audio/" + name + ".ogg";
  const auto bytes = content.Read(path);
  if (!bytes) throw DataError(path + ": there is no such recording");
  OggStream stream(*bytes, path);
  std::vector<StereoSample> samples;
  constexpr size_t kChunk = 1 << 16;
  // Grows the samples by a chunk, then trims them to what was read. A read that does not fill its
  // chunk ends the loop, so a clip of exactly 65536 samples takes a second, empty read.
  for (size_t read = kChunk; read == kChunk;) {
    const size_t start = samples.size();
    samples.resize(start + kChunk);
    read = stream.Read(std::span(samples).subspan(start));
    samples.resize(start + read);
  }
  return samples;
}

SoundPrint::SoundPrint(std::span<const StereoSample> samples) {
  std::vector<float> mono(samples.size());
  std::ranges::transform(samples, mono.begin(), Mono);
  std::vector<float> wholePower(kFrameSamples / 2);
  // Starting at the floor and not at the first band keeps a silent clip silent: its bands come out
  // at -60 and are not lifted to 0.
  float loudest = kFloorDecibels;
  for (size_t start = 0; start < mono.size() && m_frames.size() < kMostFrames; start += kHop) {
    const auto frame = std::span(mono).subspan(start, std::min(kFrameSamples, mono.size() - start));
    const std::vector<float> power = PowerSpectrum(frame);
    std::vector<float> bands(kBands);
    for (size_t bin = 0; bin < power.size(); ++bin) {
      wholePower[bin] += power[bin];
      if (const int band = BandOf(bin); band >= 0) bands[band] += power[bin];
    }
    for (float& band : bands) loudest = std::max(loudest, band = Decibels(band));
    m_frames.push_back(std::move(bands));
  }
  // A second pass, because the loudest band is known only once every frame is in. Afterwards the
  // loudest is 0 and nothing lies below -60, unless the whole clip is quieter than the floor.
  for (auto& bands : m_frames) {
    for (float& band : bands) band = std::max(band - loudest, kFloorDecibels);
  }
  const auto strongest = std::ranges::max_element(wholePower);
  m_strongestHertz =
      static_cast<float>(strongest - wholePower.begin()) * kSamplesPerSecond / kFrameSamples;
}

float SoundPrint::DifferenceFrom(const SoundPrint& other) const {
  // Stands in for the frames past the end of the shorter clip, so a difference in length counts as
  // a difference in sound.
  const std::vector<float> silence(kBands, kFloorDecibels);
  const auto bandsAt = [&silence](const SoundPrint& print, size_t frame) -> const auto& {
    return frame < print.m_frames.size() ? print.m_frames[frame] : silence;
  };
  float total = 0;
  int heard = 0;
  for (size_t frame = 0; frame < std::max(m_frames.size(), other.m_frames.size()); ++frame) {
    const auto& mine = bandsAt(*this, frame);
    const auto& theirs = bandsAt(other, frame);
    for (int band = 0; band < kBands; ++band) {
      // The exact comparison holds because quiet bands were set to this very constant. Bands
      // silent in both clips are left out, or they would pull the mean towards 0.
      if (mine[band] == kFloorDecibels && theirs[band] == kFloorDecibels) continue;
      total += std::abs(mine[band] - theirs[band]);
      ++heard;
    }
  }
  return heard == 0 ? 0 : total / static_cast<float>(heard);
}

LoopSeam::LoopSeam(std::span<const StereoSample> samples) {
  // Under 1764 samples the two sides of the seam would overlap. All the fields then stay 0, and
  // neither Clicks nor IsSilent reports anything.
  if (samples.size() < 2 * kSeamSamples) return;
  const auto step = [](StereoSample from, StereoSample to) {
    return std::max(std::abs(to.left - from.left), std::abs(to.right - from.right)) / kFullScale;
  };
  jump = step(samples.back(), samples.front());

  std::vector<float> steps(samples.size() - 1);
  for (size_t i = 1; i < samples.size(); ++i) steps[i - 1] = step(samples[i - 1], samples[i]);
  const auto typical = steps.begin() + static_cast<ptrdiff_t>(kTypicalStepQuantile * steps.size());
  // Puts just the value of that rank in its place, which is cheaper than a full sort. The steps
  // lose their order here, so nothing after this may rely on it.
  std::ranges::nth_element(steps, typical);
  typicalStep = *typical;

  const auto powerOf = [](std::span<const StereoSample> stretch) {
    float power = 0;
    for (const StereoSample sample : stretch) power += Mono(sample) * Mono(sample);
    return power;
  };
  // Silence on one side is enough to be heard as a gap, so the louder side must not hide it.
  const float quieterEnd =
      std::min(powerOf(samples.first(kSeamSamples)), powerOf(samples.last(kSeamSamples)));
  seamLevel = Decibels(quieterEnd / kSeamSamples);
  level = Decibels(powerOf(samples) / static_cast<float>(samples.size()));
}

bool LoopSeam::Clicks() const {
  // With a typical step of 0.01, a jump has to exceed 0.08. The strict comparison lets a silent
  // tune pass, where both are 0.
  return jump > kClickSteps * typicalStep;
}

bool LoopSeam::IsSilent() const {
  // A tune at -18 dB has a gap when its seam is below -42 dB. A tune that is silent throughout has
  // both at -120 dB and is not reported.
  return seamLevel < level - kGapDecibels;
}
