/*
 * Packs small written tunes and sound recipes, decodes the resulting Ogg files with sox and checks
 * the samples. Each test adds its sources, runs the packer and only then decodes a sound or reads
 * the catalog, since both look at what the run left in the data folder. Length is judged by sample
 * count, loudness by peak and pitch by counted zero crossings.
 */
#include <span>

#include "packer/audio/sound.h"
#include "packer_fixture.h"

namespace {

using Samples = std::vector<float>;

float PeakOf(std::span<const float> samples) {
  // The projection only ranks the samples: a loudest sample of -0.5 comes back as -0.5, so the
  // outer abs is needed. The span must not be empty.
  return std::abs(std::ranges::max(samples, {}, [](float sample) { return std::abs(sample); }));
}

// Of a plain tone, over its first tenth of a second.
int HertzOf(const Samples& samples) {
  int crossings = 0;
  // Each cycle rises through zero once, so 50 rises in a tenth of a second give 500 Hz. The result
  // moves in steps of 10, and a shorter sound makes at() throw.
  for (int i = 1; i < kSampleRate / 10; ++i)
    crossings += samples.at(i - 1) < 0 && samples.at(i) >= 0;
  return crossings * 10;
}

class AudioPackerTest : public PackerTest {
 protected:
  // The first channel.
  Samples Decode(const std::string& name) {
    bench.Run({"sox", "data/Audio/" + name + ".ogg", "decoded.f32", "remix", "1"});
    const std::string bytes = bench.Read("decoded.f32");
    Samples samples(bytes.size() / sizeof(float));
    bytes.copy(reinterpret_cast<char*>(samples.data()), bytes.size());
    return samples;
  }

  std::map<std::string, float> Catalog() {
    return FromJson<std::map<std::string, float>>(bench.Read("data/Audio/catalog.json"), "catalog");
  }
};

TEST_F(AudioPackerTest, ATuneLoopsAtItsMusicalLengthWithItsTailAtTheStart) {
  Add("Audio/Music/round.abc",
      "X:1\nT:Round\nM:2/4\nL:1/4\nQ:1/4=120\nK:C\n%%MIDI program 46\nz C|[Q:1/4=240] E G|\n");
  Add("Audio/Music/rests.abc",
      "X:1\nT:Rests\nM:3/4\nL:1/4\nQ:1/4=180\nK:C\nV:1\nC z z|z3|\nV:2\n\"C\"E z z|z3|\n");
  ASSERT_EQ(RunPacker(), "");

  const Samples round = Decode("round");
  // Two quarters at 120 last 1 second and two at 240 last 0.5.
  EXPECT_EQ(round.size(), kSampleRate * 3u / 2);
  EXPECT_GT(PeakOf(std::span(round).first(kSampleRate / 100)), 0.02f) << "it opens with a rest";
  EXPECT_EQ(Decode("rests").size(), kSampleRate * 2u);
  EXPECT_EQ(Catalog(), (std::map<std::string, float>{{"rests", 2}, {"round", 1.5f}}));
}

TEST_F(AudioPackerTest, AFamilyClimbsItsStepsTrimmedAndAtItsLevel) {
  Add("Audio/beeps.sfx",
      "clip a beep{n}\n  peak -12\n  steps 0 12\n  0.5,0.8 -20 synth 0.3 sine 500 0 25\n"
      "clip flute{n}\n  steps 0 12\n  0 0 abc 79 120 A2 => lowpass 900 trim 0.1\n");
  ASSERT_EQ(RunPacker(), "");

  const Samples beep = Decode("a beep1");
  // Tones of 0.3 seconds at 0.5 and 0.8 end at 1.1; without the silence before them 0.6 remains.
  EXPECT_NEAR(Catalog().at("a beep1"), 0.6f, 0.005f);
  EXPECT_NEAR(PeakOf(beep), 0.25f, 0.02f);
  EXPECT_LT(std::max(std::abs(beep.front()), std::abs(beep.back())), 0.03f);
  EXPECT_NEAR(HertzOf(beep), 500, 15);
  EXPECT_NEAR(HertzOf(Decode("a beep2")), 1000, 15);
  EXPECT_NEAR(HertzOf(Decode("flute1")), 440, 15);
  EXPECT_NEAR(HertzOf(Decode("flute2")), 880, 15);
}

TEST_F(AudioPackerTest, LoudNoiseDoesNotClipAndComesOutTheSameEachTime) {
  Add("Audio/hiss.sfx", "clip hiss\npeak -1\n0 0 synth 0.3 whitenoise => overdrive 60\n");
  ASSERT_EQ(RunPacker(), "");
  EXPECT_LT(PeakOf(Decode("hiss")), 0.99f);

  const std::string first = bench.Read("data/Audio/hiss.ogg");
  // With the cache gone, the second run must make the sound anew.
  remove_all(bench.Folder() / "cache");
  ASSERT_EQ(RunPacker(), "");
  EXPECT_TRUE(bench.Read("data/Audio/hiss.ogg") == first);
}

}  // namespace
