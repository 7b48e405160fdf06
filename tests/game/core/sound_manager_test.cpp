/*
 * Plays effects and tunes by clip name, lets engine time pass and compares what is still sounding
 * with a list of names and volumes. Playing finds the running sources below the manager's object,
 * and Heard turns them into text such as "bell 0.70". Requests act over several ticks, so the
 * tests step the engine between a request and its check. A small catalogue of clips stands behind
 * the names.
 */
#include "game/core/sound_manager.h"

#include <fmt/core.h>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "support/engine_test.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class SoundManagerTest : public EngineTest {
 protected:
  SoundManagerTest() {
    // The numbers are lengths in seconds. The tests lean on them: pop is over after 0.2 s, while
    // bell still sounds after one second and is over after three.
    resources.AddFile("Audio/catalog.json",
                      R"({"pop": 0.1, "bell": 2, "waltz": 60, "polka": 60, "tango": 60})");
  }

  std::vector<AudioSource*> Playing() {
    auto sources = sound.Object().GetComponentsInChildren<AudioSource>();
    // Sources stay below the manager after their sound has ended, so the idle ones have to be
    // sifted out.
    std::erase_if(sources, [](AudioSource* source) { return !source->IsPlaying(); });
    return sources;
  }

  // The name and the volume of everything that plays.
  std::vector<std::string> Heard() {
    std::vector<std::string> heard;
    for (const AudioSource* source : Playing()) {
      heard.push_back(fmt::format("{} {:.2f}", source->Clip()->name, source->Volume()));
    }
    return heard;
  }

  SoundManager& sound = SoundManager::Instance();
};

TEST_F(SoundManagerTest, AClipStartsOnceATickAndItsOlderCopiesAreTurnedDown) {
  for (int tick = 0; tick < 3; ++tick) {
    // Ten requests in one tick start a single copy. Each new start turns the older copies down to
    // 0.7 of their volume, so after three ticks the first stands at 0.7 * 0.7 = 0.49.
    for (int piece = 0; piece < 10; ++piece) sound.PlayEffect("bell");
    sound.PlayEffect("no such clip");
    Step();
  }
  EXPECT_THAT(Heard(), ElementsAre("bell 0.49", "bell 0.70", "bell 1.00"));
}

TEST_F(SoundManagerTest, AFullPoolDropsAnEffectButGrowsForALoop) {
  // The 31st bell finds 30 sources busy and is dropped. The bells must still be sounding when the
  // loop is asked for, or it would find a free source and the growth would go untested.
  for (int i = 0; i < 31; ++i) {
    sound.PlayEffect("bell");
    Step();
  }
  EXPECT_EQ(Playing().size(), 30u);

  sound.PlayEffect("pop", /*loop=*/true);
  // Three seconds outlast the bells of 2 s, and a pop of 0.1 s can still be heard only because it
  // loops.
  StepSeconds(3);
  EXPECT_THAT(Heard(), ElementsAre("pop 1.00"));
  sound.StopEffect("pop");
  EXPECT_THAT(Heard(), IsEmpty());
}

TEST_F(SoundManagerTest, ATailFadesTheEffectOutAndEndsEvenALoop) {
  // The volume holds for the given second and then falls: full at 0.9 s, below half at 1.5 s, gone
  // at 2.1 s. As the clip loops, its own end cannot be what silences it.
  sound.PlayEffect("bell", /*loop=*/true, /*time=*/1);
  StepSeconds(0.9f);
  EXPECT_THAT(Heard(), ElementsAre("bell 1.00"));
  StepSeconds(0.6f);
  EXPECT_LT(Playing().at(0)->Volume(), 0.5f);
  StepSeconds(0.6f);
  EXPECT_THAT(Heard(), IsEmpty());
}

TEST_F(SoundManagerTest, AnEffectThatIsOverCannotTouchTheNextSoundOnItsSource) {
  sound.PlayEffect("pop");
  StepSeconds(0.2f);
  sound.PlayEffect("bell", /*loop=*/false, /*time=*/1);
  sound.StopEffect("bell");
  sound.PlayBGM("waltz", /*loop=*/true, /*useFade=*/false);

  // Neither this late stop of a pop that ended long ago nor the tail of the stopped bell may reach
  // the waltz, which could be using the same source.
  sound.StopEffect("pop");
  StepSeconds(3);
  EXPECT_THAT(Heard(), ElementsAre("waltz 1.00"));
}

TEST_F(SoundManagerTest, ATuneFadesOutBeforeTheNextFadesInAndIsNotRestarted) {
  sound.PlayBGM("waltz");
  StepSeconds(1);
  sound.PlayBGM("waltz");
  Step(6);
  EXPECT_THAT(Heard(), ElementsAre("waltz 1.00"));

  sound.PlayBGM("polka");
  StepSeconds(0.25f);
  // The two tunes take turns: after 0.25 s only the waltz is heard, at a quarter of its volume,
  // and after 0.77 s only the polka, on its way up.
  EXPECT_THAT(Heard(), ElementsAre("waltz 0.25"));
  StepSeconds(0.52f);
  EXPECT_THAT(Heard(), ElementsAre(testing::StartsWith("polka 0.7")));
}

TEST_F(SoundManagerTest, TheLatestRequestWinsHoweverTheFadesOverlap) {
  struct Request {
    std::string tune;  // None stops the music.
    bool useFade;
  };
  const Request requests[] = {{"waltz", true},  {"polka", true}, {"tango", true},
                              {"polka", false}, {"", true},      {"", false}};
  const auto make = [&](const Request& request) {
    if (request.tune.empty()) return sound.StopBGM(request.useFade);
    sound.PlayBGM(request.tune, /*loop=*/true, request.useFade);
  };
  const auto listen = [&](int ticks) {
    for (int tick = 0; tick < ticks; ++tick) {
      Step();
      ASSERT_LE(Playing().size(), 1u);
    }
  };

  for (const Request& first : requests) {
    for (const Request& last : requests) {
      // All 36 pairs of requests run with each gap, from both in the same tick to the second
      // coming well after the first. Every run begins with an unfaded waltz, since the manager
      // carries its state over from the run before.
      for (const int gap : {0, 1, 15, 31, 45}) {
        SCOPED_TRACE(fmt::format("'{}', {} ticks, '{}'", first.tune, gap, last.tune));
        make({"waltz", false});
        make(first);
        listen(gap);
        make(last);
        // These ticks must be enough for the longest chain of fades to finish, because the check
        // below wants full volume or silence.
        listen(70);
        std::vector<std::string> expected;
        if (!last.tune.empty()) expected.push_back(last.tune + " 1.00");
        ASSERT_EQ(Heard(), expected);
      }
    }
  }
}

TEST_F(SoundManagerTest, SwitchingOffSilencesEvenATuneThatIsAboutToStart) {
  sound.PlayBGM("waltz");
  sound.SetSwitches(/*music=*/false, /*effects=*/false);
  sound.PlayBGM("polka");
  sound.PlayEffect("bell");
  StepSeconds(1);
  EXPECT_THAT(Heard(), IsEmpty());
}

TEST_F(SoundManagerTest, OnANewOutputTheTuneGoesOnWhereItWas) {
  sound.PlayBGM("waltz", /*loop=*/true, /*useFade=*/false);
  sound.PlayEffect("bell");
  StepSeconds(1);
  // The tune is picked up at its old position of about one second, whereas the bell, with a second
  // left to sound, is not started again.
  host.Audio().configurationChanged.Emit(true);
  Step();
  ASSERT_THAT(Heard(), ElementsAre("waltz 1.00"));
  EXPECT_NEAR(Playing()[0]->Position(), 1, 0.05f);
}

}  // namespace
