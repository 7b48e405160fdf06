#include "playtest/stage_mix.h"

#include <cmath>
#include <numbers>

#include <gmock/gmock.h>

#include "engine/io/resources.h"
#include "playtest/command.h"
#include "playtest/stage_argument.h"

namespace {

constexpr int kRate = 44100;

// A tone of that peak, from the first sample for so many, and silent for the rest.
std::vector<StereoSample> Tone(double peak, int soundingSamples, int samples) {
  std::vector<StereoSample> tone(samples);
  for (int i = 0; i < soundingSamples; ++i) {
    const double phase = 2 * std::numbers::pi * 440 * i / kRate;
    const auto level = static_cast<int16_t>(std::lround(peak * INT16_MAX * std::sin(phase)));
    tone[i] = {level, level};
  }
  return tone;
}

// Each part is measured while it sounds: effects heard a tenth of the time are as loud as they
// are then, and the mix's full-scale samples are counted.
TEST(MixLevelsTest, MeasuresEachPartWhileItSoundsAndCountsFullScale) {
  StageMix mix;
  mix.music = Tone(0.1, 10 * kRate, 10 * kRate);
  mix.effects = Tone(0.3, kRate, 10 * kRate);
  mix.mix = mix.music;
  mix.mix[5] = {INT16_MAX, INT16_MIN};
  const MixLevels levels(mix);
  // A sine's power is half its peak's.
  EXPECT_NEAR(levels.musicLevel, 20 * std::log10(0.1) - 3, 0.2);
  EXPECT_NEAR(levels.effectsLevel, 20 * std::log10(0.3) - 3, 0.2);
  EXPECT_NEAR(levels.effectsPeak, 20 * std::log10(0.3), 0.1);
  EXPECT_EQ(levels.clipped, 2);
  EXPECT_TRUE(levels.IsMusicUnderEffects());

  std::swap(mix.music, mix.effects);
  EXPECT_FALSE(MixLevels(mix).IsMusicUnderEffects());
}

// The three runs are one run: the whole mix is the sum of its parts, to the rounding of each.
TEST(StageMixTest, AWholeStageNeitherClipsNorBuriesTheEffectsUnderTheMusic) {
  Resources content(BuiltContentFolder());
  const StageMix mix = RecordStageMix(content, LoadNamedStage(content, "1"), 1);
  EXPECT_EQ(mix.end, RunEnd::Win);
  ASSERT_GT(mix.mix.size(), 10u * kRate);

  constexpr int kRounding = 2;
  int misfits = 0;
  for (size_t i = 0; i < mix.mix.size(); ++i) {
    misfits += std::abs(mix.mix[i].left - mix.music[i].left - mix.effects[i].left) > kRounding;
  }
  EXPECT_EQ(misfits, 0);

  const MixLevels levels(mix);
  EXPECT_FALSE(levels.Clips()) << levels.peak;
  EXPECT_TRUE(levels.IsMusicUnderEffects()) << levels.musicLevel << " " << levels.effectsLevel;
  constexpr double kAudible = -40;
  EXPECT_GT(levels.musicLevel, kAudible);
  EXPECT_GT(levels.effectsLevel, kAudible);
}

}  // namespace
