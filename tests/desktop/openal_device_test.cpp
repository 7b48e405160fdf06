/*
 * Plays generated tones through a loopback device, which hands its samples to the test, and
 * measures their loudness, pitch and smoothness. Listen keeps sound and game in step: for each
 * tick it renders that tick's samples, steps the engine and updates the device. Hear alone, or
 * StepSeconds alone, lets one side run ahead of the other.
 */
#include "host/desktop/openal_device.h"

#include <algorithm>

#include <fmt/core.h>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/base/log.h"
#include "support/engine_test.h"
#include "support/shell.h"

namespace {

constexpr int kRate = OpenAlDevice::kSamplesPerSecond;

// What came out of the left speaker, from -1 to 1.
struct Mix {
  // The lowest level is negated so that a trough counts like a crest. There must be at least one
  // sample, since an empty range has no maximum.
  float Peak() const { return std::max(std::ranges::max(levels), -std::ranges::min(levels)); }

  // Counts upward crossings of a small threshold, one for each cycle of a sine: 100 rises in half
  // a second make 200 Hz. A threshold above zero keeps faint noise from counting as a tone.
  float Hertz() const {
    constexpr float kAboveNoise = 0.02f;
    int rises = 0;
    for (size_t i = 1; i < levels.size(); ++i) {
      rises += levels[i - 1] <= kAboveNoise && levels[i] > kAboveNoise;
    }
    return static_cast<float>(rises) * kRate / levels.size();
  }

  // The largest change of slope: next to nothing in a low tone, unless it has a seam.
  float SharpestCorner() const {
    float corner = 0;
    for (size_t i = 2; i < levels.size(); ++i) {
      // The second difference: levels 0, 0, 0.1 give 0.1, while a straight slope gives 0.
      corner = std::max(corner, std::abs(levels[i] - 2 * levels[i - 1] + levels[i - 2]));
    }
    return corner;
  }

  std::vector<float> levels;
};

class OpenAlDeviceTest : public EngineTest {
 protected:
  OpenAlDeviceTest() {
    auto loopback = std::make_unique<OpenAlDevice>(resources, OpenAlDevice::Output::Loopback);
    // Taken before the move, which leaves loopback empty. From then on host.audio owns the device.
    device = loopback.get();
    host.audio = std::move(loopback);
  }

  // Gives the source a mono clip at half of full scale.
  void UseClip(float length, const std::string& soxEffects) {
    // The closing vol 0.5 joins the last chain of effects only, so with several chains, parted by
    // a colon, the earlier ones must carry their own. The length passed in has to match what the
    // effects produce.
    const auto [exitCode, recording] =
        Process(fmt::format("sox -n -r {} -c 1 -C 8 -t ogg - {} vol 0.5", kRate, soxEffects))
            .Wait();
    ASSERT_EQ(exitCode, 0) << recording;
    resources.AddFile("Audio/test tone.ogg", recording);
    source.SetClip(&resources.Add("test tone", AudioClip{"test tone", length}));
  }

  void Hear(Mix& mix, int samples) {
    std::vector<StereoSample> stretch(samples);
    device->Render(stretch);
    for (const StereoSample sample : stretch) mix.levels.push_back(sample.left / 32768.f);
  }

  Mix Listen(float seconds) {
    Mix mix;
    for (int i = 0; i < Clock::TicksFor(seconds); ++i) {
      Hear(mix, kRate / Clock::kTicksPerSecond);
      Step();
      device->Update();
    }
    return mix;
  }

  // Long enough for the mixer to glide to a new volume.
  void Settle() { Listen(0.05f); }

  static constexpr float kSilence = 0.001f;

  OpenAlDevice* device;
  AudioSource& source = Root().AddComponent<AudioSource>();
};

TEST_F(OpenAlDeviceTest, TheMixFollowsVolumePitchPositionAndStop) {
  UseClip(6, "synth 3 sine 200 vol 0.5 : synth 3 sine 500");
  source.Play();
  Settle();
  Mix mix = Listen(0.5f);
  EXPECT_NEAR(mix.Peak(), 0.5f, 0.02f);
  EXPECT_NEAR(mix.Hertz(), 200, 4);

  // Half scale times 0.4 is a peak of 0.2, and pitch 2 turns 200 Hz into 400. The position, 3.5 s,
  // falls in the 500 Hz half of the clip, heard at 1000.
  source.SetVolume(0.4f);
  source.SetPitch(2);
  Settle();
  mix = Listen(0.5f);
  EXPECT_NEAR(mix.Peak(), 0.2f, 0.01f);
  EXPECT_NEAR(mix.Hertz(), 400, 4);

  source.SetPosition(3.5f);
  Settle();
  mix = Listen(0.5f);
  EXPECT_NEAR(mix.Peak(), 0.2f, 0.01f);
  EXPECT_NEAR(mix.Hertz(), 1000, 4);

  source.Stop();
  Settle();
  EXPECT_LT(Listen(0.5f).Peak(), kSilence);
}

TEST_F(OpenAlDeviceTest, ALoopHasNoSeamAndOutlastsAStallButNotAReset) {
  // 0.35 s of 200 Hz is 70 whole cycles, so the end of the tone meets its start without a jump,
  // and a corner can only come from the looping itself.
  UseClip(0.35f, "synth 0.35 sine 200");
  source.SetLoop(true);
  source.Play();
  Settle();
  Mix mix = Listen(3);
  EXPECT_NEAR(mix.Hertz(), 200, 0.5f);
  EXPECT_LT(mix.SharpestCorner(), 0.01f);

  // Three seconds are rendered without a Step or an Update, which is the stall. The tone must come
  // back with no new call to Play, unlike after the Reset below.
  Hear(mix, 3 * kRate);
  Settle();
  EXPECT_NEAR(Listen(1).Hertz(), 200, 2);

  device->Reset(512);
  EXPECT_LT(Listen(0.2f).Peak(), kSilence);
  source.Play();
  EXPECT_NEAR(Listen(1).Hertz(), 200, 2);
}

TEST_F(OpenAlDeviceTest, AClipRingsOutOnceWhenTheGameIsAheadOfTheDevice) {
  UseClip(0.15f, "synth 0.15 sine 200");
  source.Play();
  // The game passes the end of the 0.15 s clip before Listen asks for a sample, and then the
  // object is switched off. The tone must still be heard in full, and only once.
  StepSeconds(0.2f);
  source.Object().SetActive(false);

  EXPECT_NEAR(Listen(0.15f).Hertz(), 200, 10);
  Settle();
  EXPECT_LT(Listen(1).Peak(), kSilence);
}

TEST_F(OpenAlDeviceTest, ABrokenRecordingIsNamedAndChangesNothingInTheGame) {
  const Log::Capture log;
  resources.AddFile("Audio/broken.ogg", "OggS and no more");
  source.SetClip(&resources.Add("broken", AudioClip{"broken", 1}));
  source.Play();

  EXPECT_LT(Listen(0.5f).Peak(), kSilence);
  // The game goes by the clip's stated length of 1 s, so after half a second the source still
  // counts as playing. ElementsAre with one matcher also demands that the complaint is logged
  // once, not on every tick.
  EXPECT_TRUE(source.IsPlaying());
  EXPECT_THAT(log.Lines(), testing::ElementsAre(testing::HasSubstr("Audio/broken.ogg")));
}

}  // namespace
