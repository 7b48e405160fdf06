/*
 * Checks how an audio source keeps time, by counting sixty ticks to the second against a clip of
 * known length. The catalog gives the clip 0.3 s, or 18 ticks, and the fixture builds a source for
 * it before each test.
 */
#include "engine/audio/audio_source.h"

#include "engine/audio/audio_clip.h"
#include "support/engine_test.h"

namespace {

class AudioSourceTest : public EngineTest {
 protected:
  AudioSource& BuildSource() {
    resources.AddFile("Audio/catalog.json", R"({"door bell": 0.3})");
    return *Build(R"({"AudioSource": {"clip": "door bell"}})").GetComponent<AudioSource>();
  }

  int TicksUntilSilent() {
    int ticks = 0;
    // The cap keeps a source that never stops, such as a looping one, from hanging the test.
    for (; source.IsPlaying() && ticks < 1000; ++ticks) Step();
    return ticks;
  }

  AudioSource& source = BuildSource();
};

TEST_F(AudioSourceTest, PlaysForTheRestOfTheClipAtItsPitch) {
  source.Play();
  EXPECT_EQ(TicksUntilSilent(), 18);
  EXPECT_EQ(source.Position(), 0);

  source.SetPosition(0.1f);
  source.Play();
  Step(6);
  // Six ticks after 0.1 s the position is 0.2 s. The remaining 0.1 s at double pitch lasts 0.05 s,
  // or three ticks.
  source.SetPitch(2);
  EXPECT_FLOAT_EQ(source.Position(), 0.2f);
  EXPECT_EQ(TicksUntilSilent(), 3);

  source.SetPitch(0.5f);
  source.SetLoop(true);
  EXPECT_FALSE(source.IsPlaying()) << "what has ended stays ended";
}

TEST_F(AudioSourceTest, ALoopWrapsAndEndsWithTheRoundInWhichItIsSwitchedOff) {
  source.SetLoop(true);
  source.Play();
  // Five whole rounds and six ticks more leave it 0.1 s into the sixth, with 12 ticks to go once
  // looping is off.
  Step(5 * 18 + 6);
  EXPECT_NEAR(source.Position(), 0.1f, 1e-5f);

  source.SetLoop(false);
  EXPECT_NEAR(TicksUntilSilent(), 12, 1);
}

TEST_F(AudioSourceTest, AResetStopsItAndItCanResumeWhereItWas) {
  source.SetLoop(true);
  source.Play();
  Step(6);
  const float position = source.Position();

  // The position is read before this, because the reset ends playback and the source must be told
  // where to resume.
  host.Audio().Reset(512);
  EXPECT_FALSE(source.IsPlaying());

  source.SetPosition(position);
  source.Play();
  Step(6);
  EXPECT_FLOAT_EQ(source.Position(), 0.2f);
}

TEST_F(AudioSourceTest, NeedsAClipAndAnActiveObject) {
  source.Play();
  source.Object().SetActive(false);
  EXPECT_FALSE(source.IsPlaying());
  // Play on an inactive object has no effect, and neither does Play without a clip below.
  source.Play();
  EXPECT_FALSE(source.IsPlaying());

  source.Object().SetActive(true);
  source.Play();
  source.SetClip(nullptr);
  source.Play();
  EXPECT_FALSE(source.IsPlaying());

  EXPECT_THAT(DataErrorOf([&] { Build(R"({"AudioSource": {"clip": "gong"}})"); }),
              testing::HasSubstr("there is no AudioClip \"gong\""));
}

}  // namespace
