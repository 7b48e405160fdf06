/*
 * Builds particle systems from JSON settings, steps the engine's clock and compares the particles
 * that result with values worked out by hand. Make builds an object without moving time; Run also
 * steps it to a given moment. Objects from earlier calls in a test stay in the scene, which
 * matters where systems share a crowd. Several tests change a system and read Particles() again
 * without a step, since living particles must follow such changes at once.
 */
#include "engine/particles/particle_system.h"

#include <algorithm>
#include <set>
#include <span>
#include <vector>

#include "engine/render/draw_list.h"
#include "support/engine_test.h"

namespace {

using testing::ElementsAre;
using testing::Field;
using testing::HasSubstr;

class ParticleSystemTest : public EngineTest {
 protected:
  // `placement` holds fields of the object, each followed by a comma.
  ParticleSystem& Make(const std::string& fields, const std::string& placement = "") {
    return *Build("{" + placement + R"("ParticleSystem": {)" + fields + "}}")
                .GetComponent<ParticleSystem>();
  }

  // The first tick is the system's time 0.
  ParticleSystem& Run(float seconds, const std::string& fields, const std::string& placement = "") {
    ParticleSystem& system = Make(fields, placement);
    // Run(0, ...) thus makes one step, enough to show the births of time 0.
    Step(1 + Clock::TicksFor(seconds));
    return system;
  }

  static auto IsAt(float x, float y) { return Field(&Particle::position, IsNear(Vec3(x, y, 0))); }
};

TEST_F(ParticleSystemTest, BirthsAndDeathsKeepTheirTimes) {
  // Times count from the first tick. The looped bursts fall at 0, 0.3, 0.4 and 0.7 seconds, so 1 +
  // 10 + 1 + 10 = 22 live. Rate 10 for 0.3 seconds gives births at 0, 0.1 and 0.2 but none at the
  // end itself, while rate 600 gives 61 in 0.1 seconds, as both ends count. Prewarming starts with
  // a full lifetime's births: 10 * 2.5 = 25. A system also counts as playing while it waits out
  // its delay or its last particles live on.
  const struct {
    const char* fields;
    float seconds;
    size_t living;
    bool isPlaying;
  } cases[] = {
      {R"("burst": 5)", 0, 5, true},
      {R"("burst": 5, "lifetime": 0.3)", 0.3f, 0, false},
      {R"("burst": 5, "delay": 0.2)", 0.18f, 0, true},
      {R"("burst": 5, "delay": 0.2)", 0.2f, 5, true},
      {R"("burst": [[0, 1], [0.3, 10]], "duration": 0.4, "loop": true)", 0.7f, 22, true},
      {R"("rate": 10, "duration": 0.3, "lifetime": 5)", 2, 3, true},
      {R"("rate": 600, "lifetime": 5)", 0.1f, 61, true},
      {R"("rate": 10, "lifetime": 2.5, "loop": true, "prewarm": true)", 0, 25, true},
      {R"("burst": 50, "maxParticles": 8)", 0, 8, true},
      {R"("burst": 1, "maxParticles": 1, "duration": 0.3, "lifetime": 0.3, "loop": true)", 3, 1,
       true},
      {R"("burst": 5, "playOnEnable": false)", 0, 0, false},
  };
  for (const auto& [fields, seconds, living, isPlaying] : cases) {
    const ParticleSystem& system = Run(seconds, fields);
    EXPECT_EQ(system.Particles().size(), living) << fields;
    EXPECT_EQ(system.IsPlaying(), isPlaying) << fields;
  }
}

TEST_F(ParticleSystemTest, BurstsIntoACrowdOfAllSystemsThinOut) {
  EXPECT_EQ(Run(0, R"("burst": 2000, "maxParticles": 5000)").Particles().size(), 500);
  // The 500 particles of the system above are still alive, so this burst is halved although it
  // belongs to another system.
  EXPECT_EQ(Run(0, R"("burst": 500, "maxParticles": 5000)").Particles().size(), 250);
  // By now both crowds have died out, and the next burst comes through whole.
  Step(Clock::TicksFor(5));
  EXPECT_EQ(Run(0, R"("burst": 200)").Particles().size(), 200);
}

TEST_F(ParticleSystemTest, PlayStopAndClearReachChildrenAndSwitchingOffLeavesNothing) {
  SceneObject& object = Build(R"({"ParticleSystem": {"playOnEnable": false}, "children": [
    {"name": "Child", "ParticleSystem": {"playOnEnable": false, "rate": 60, "loop": true}}]})");
  ParticleSystem& parent = *object.GetComponent<ParticleSystem>();
  const ParticleSystem& child = *object.Find("Child")->GetComponent<ParticleSystem>();

  parent.Play();
  // Playing twice must not double the births: the child still has 3 particles after three steps.
  parent.Play();
  Step(3);
  // Stop ends the births but leaves the living: three more steps neither add to the child's 3 nor
  // take from them. Clear then ends the play at once.
  parent.Stop();
  Step(3);
  EXPECT_EQ(child.Particles().size(), 3u);
  EXPECT_TRUE(parent.IsPlaying());
  parent.Clear();
  EXPECT_FALSE(parent.IsPlaying());

  parent.Play();
  Step(3);
  object.SetActive(false);
  // A Play on a switched-off object must not be remembered and take effect when the object is
  // switched on again.
  parent.Play();
  object.SetActive(true);
  Step();
  EXPECT_FALSE(parent.IsPlaying());
}

TEST_F(ParticleSystemTest, FlightAgreesWithSteppedPhysicsOnATurnedAndScaledObject) {
  for (const float drag : {0.f, 3.f}) {
    // The object stands at (1, 0), turned by 90 degrees and scaled by 2. Radius 1 at angle 0
    // therefore starts 2 units above it, at (1, 2), and speed 4 becomes 8 upwards. Gravity 10 is
    // scaled to 20 but not turned, so it still pulls down.
    Vec2 position(1, 2);
    Vec2 velocity(0, 8);
    constexpr int kSteps = 50000;
    constexpr float kSeconds = 0.5f;
    for (int i = 0; i < kSteps; ++i) {
      // Plain stepping with tiny steps, as a reference that shares no formula with the system
      // under test.
      velocity += (Vec2(0, -20) - drag * velocity) * (kSeconds / kSteps);
      position += velocity * (kSeconds / kSteps);
    }

    const std::string fields = R"("burst": 1, "angle": 0, "radius": 1, "speed": 4, "gravity": 10,
      "size": 0.5, "align": true, "stretch": 0.1, "drag": )";
    const Particle particle = Run(kSeconds, fields + std::to_string(drag),
                                  R"("position": [1, 0], "rotation": 90, "scale": 2,)")
                                  .Particles()
                                  .at(0);
    EXPECT_NEAR(glm::distance(Vec2(particle.position), position), 0, 0.01f);
    // After half a second the particle is falling, without drag at 8 - 20 * 0.5 = -2, so aligning
    // it to its flight turns it to -90 degrees. Its size of 0.5 doubles to 1, and the stretch adds
    // a tenth of its speed to the length: 1.2 without drag.
    EXPECT_NEAR(particle.rotation, -90, 0.1f);
    EXPECT_THAT(particle.size, IsNear(Vec2(1 + 0.1f * glm::length(velocity), 1)));
  }
}

TEST_F(ParticleSystemTest, ShapesPlaceTheBirths) {
  // The arc of 270 degrees is split into three parts of 90, with a birth in the middle of each: at
  // 0, 90 and 180 degrees.
  EXPECT_THAT(Run(0, R"("burst": 3, "radius": 2, "angle": [-45, 225], "evenly": true)").Particles(),
              ElementsAre(IsAt(2, 0), IsAt(0, 2), IsAt(-2, 0)));

  ParticleSystem& box = Run(0, R"("burst": 250, "box": 1)");
  // Set after the births, yet it must spread the living particles over 8 by 2 units. With 250 of
  // them the outermost come near enough to the edges to round to -4, 4, -1 and 1.
  box.SetShapeScale({8, 2});
  Rect bounds{};
  for (const Particle& particle : box.Particles()) {
    bounds = {glm::min(bounds.min, Vec2(particle.position)),
              glm::max(bounds.max, Vec2(particle.position))};
  }
  EXPECT_EQ(glm::round(bounds.min), Vec2(-4, -1));
  EXPECT_EQ(glm::round(bounds.max), Vec2(4, 1));
}

TEST_F(ParticleSystemTest, WorldParticlesLineTheEmittersWayAndLocalOnesFollowIt) {
  ParticleSystem& world = Make(R"("rate": 120, "space": "World")");
  ParticleSystem& local = Make(R"("rate": 120)");
  // Two steps at rate 120 give three births, the middle one between the ticks. In world space it
  // belongs halfway along the emitter's way, at 11; in local space all three move with the object
  // to 12.
  for (const float x : {10.f, 12.f}) {
    world.Object().SetPosition({x, 0, 0});
    local.Object().SetPosition({x, 0, 0});
    Step();
  }
  EXPECT_THAT(world.Particles(), ElementsAre(IsAt(10, 0), IsAt(11, 0), IsAt(12, 0)));
  EXPECT_THAT(local.Particles(), ElementsAre(IsAt(12, 0), IsAt(12, 0), IsAt(12, 0)));
}

TEST_F(ParticleSystemTest, LivesOnceWorkedOutFollowTheObjectAndTheShape) {
  ParticleSystem& system = Run(0, R"("burst": 3, "box": 1)");
  // A copy of its own, so that working out the lives again cannot change what is compared.
  const std::vector<Particle> before = system.Particles();
  system.Object().SetPosition({5, 0, 0});
  const std::vector<Particle> moved = system.Particles();
  ASSERT_EQ(moved.size(), before.size());
  for (size_t i = 0; i < moved.size(); ++i) {
    EXPECT_THAT(moved[i].position, IsNear(before[i].position + Vec3(5, 0, 0)));
  }
  // A shape of no size puts all births on the object itself, which is now at (5, 0).
  system.SetShapeScale({0, 0});
  EXPECT_THAT(system.Particles(), testing::Each(IsAt(5, 0)));
}

TEST_F(ParticleSystemTest, AParticleKeepsItsBirthColorAndChangesOverItsLife) {
  AddSprite("young", {10, 10});
  const Sprite& old = AddSprite("old", {10, 30});
  ParticleSystem& system = Make(R"("burst": 1, "lifetime": 2, "sprites": ["young", "old"],
    "frameOverLife": [[0, 0], [1, 1]], "sizeOverLife": [[0, 0], [1, 2]],
    "colorOverLife": ["#000000", "#ffffff", "#ffffff00"])");
  system.SetStartColor({1, 0, 1, 1});
  Step();
  // Comes after the birth, so it must not touch the particle that already lives.
  system.SetStartColor(kBlack);
  StepSeconds(1.5f);

  // At 1.5 of 2 seconds, 0.75 of the life is over. That falls in the second half of the two
  // frames, so "old" shows. The size is 0.75 * 2 = 1.5 wide, and 4.5 high as the sprite is three
  // times as high as wide. The color lies halfway between the second and third key, white at half
  // opacity, and is multiplied by the birth color.
  const Particle particle = system.Particles().at(0);
  EXPECT_EQ(particle.sprite, &old);
  EXPECT_THAT(particle.size, IsNear(Vec2(1.5f, 4.5f)));
  EXPECT_THAT(particle.color, IsNear(Color(1, 0, 1, 0.5f)));
}

TEST_F(ParticleSystemTest, FractionsOfTheSheetPickExactFrames) {
  // The fewest frames for which some k / n * n rounds below k.
  constexpr int kFrames = 22;
  std::string names;
  for (int i = 0; i < kFrames; ++i) {
    names += (i == 0 ? "\"" : ", \"") + AddSprite(std::to_string(i), {1, 1}).name + "\"";
  }
  ParticleSystem& system = Run(0, R"("burst": 100, "sprites": [)" + names + "]");
  const auto shownFor = [&](float first, float end) {
    // In floats, k / 22 * 22 may land just below k, and plain truncation would then show the frame
    // before.
    system.SetFrame({first / kFrames, end / kFrames});
    std::set<int> shown;
    for (const Particle& particle : system.Particles()) shown.insert(stoi(particle.sprite->name));
    return shown;
  };

  for (int i = 0; i < kFrames; ++i) EXPECT_THAT(shownFor(i, i), ElementsAre(i));
  // The end is exclusive, so 6 to 9 shows three frames; a hundred particles make it all but
  // certain that each turns up. Fractions outside the sheet are held to its last or first frame.
  EXPECT_THAT(shownFor(6, 9), ElementsAre(6, 7, 8));
  EXPECT_THAT(shownFor(50, 50), ElementsAre(kFrames - 1));
  EXPECT_THAT(shownFor(-3, -3), ElementsAre(0));
}

TEST_F(ParticleSystemTest, DrawingUsesNoChanceAndPlayingNoneOfTheGames) {
  Build(R"({"Camera": {"main": true}})");
  // A copy of the generator: if playing draws a number from the real one, their next numbers
  // differ.
  Random game = GameRandom();
  Run(0.1f, R"("burst": 5, "speed": [1, 2], "trail": {})");
  // Copied after the run, because playing may use this generator; drawing may not.
  Random effects = EffectRandom();

  DrawList list;
  engine.Draw(list);
  EXPECT_FALSE(list.Vertices().empty());
  EXPECT_EQ(GameRandom().Next(), game.Next());
  EXPECT_EQ(EffectRandom().Next(), effects.Next());
}

TEST_F(ParticleSystemTest, EachPictureShowsTheParticlesOfItsOwnMoment) {
  ParticleSystem& system = Run(0.1f, R"("rate": 30, "speed": 5, "lifetime": 5)");
  const auto positions = [](std::span<const Particle> particles) {
    std::vector<Vec3> found;
    for (const Particle& particle : particles) found.push_back(particle.position);
    return found;
  };
  DrawList first;
  DrawList again;
  // The lists are filled three steps apart, so the second must not be given the positions kept for
  // the first.
  for (DrawList* list : {&first, &again}) {
    EXPECT_EQ(positions(system.Particles(*list)), positions(system.Particles()));
    Step(3);
  }
  // A reset list begins a new picture, so the particles kept for its old one no longer hold.
  first.Reset({4, 4}, kBlack);
  EXPECT_EQ(positions(system.Particles(first)), positions(system.Particles()));
}

TEST_F(ParticleSystemTest, EveryInstanceOfATemplateHasItsSettingsAndItsOverrides) {
  AddTemplate("Sparks", R"({"ParticleSystem": {"burst": 3, "lifetime": 0.5, "speed": 2}})");
  const Template& bigSparks = AddTemplate(
      "BigSparks", R"({"extends": "Sparks", "ParticleSystem": {"burst": 5, "speed": 4}})");
  // Later instances must come out like the first. Burst and speed are the overrides, the lifetime
  // is inherited; after 0.25 seconds at speed 4 a particle is 1 unit from its start.
  for (int i = 0; i < 3; ++i) {
    const SceneObject& instance = bigSparks.Instantiate(Root());
    Step(1 + Clock::TicksFor(0.25f));
    const auto& system = *instance.GetComponent<ParticleSystem>();
    EXPECT_EQ(system.PlayTime(), 1.5f);
    EXPECT_EQ(system.Particles().size(), 5u);
    for (const Particle& particle : system.Particles()) {
      EXPECT_NEAR(glm::length(particle.position), 1, 1e-3f);
    }
  }
}

TEST_F(ParticleSystemTest, WhatOneInstanceChangesIsItsOwn) {
  AddSprite("round", {1, 1});
  const Sprite& square = AddSprite("square", {1, 1});
  const Template& sparks = AddTemplate("Sparks", R"({"ParticleSystem": {"burst": 1, "speed": 1,
    "sprites": ["round", "square"], "startColor": "#00ff00", "trail": {"color": "#0000ff"}}})");
  auto& changed = *sparks.Instantiate(Root()).GetComponent<ParticleSystem>();
  changed.SetStartColor(kBlack);
  changed.SetFrame({0.5f, 0.5f});
  changed.SetTrailColor(kWhite);
  // Made after the changes to the other instance, so a change that leaked into the template would
  // show here.
  const auto& plain = *sparks.Instantiate(Root()).GetComponent<ParticleSystem>();
  Step(3);

  EXPECT_EQ(plain.StartColor(), Color(0, 1, 0, 1));
  EXPECT_THAT(plain.Particles().at(0).color, IsNear(Color(0, 1, 0, 1)));
  EXPECT_NE(plain.Particles().at(0).sprite, &square);
  EXPECT_THAT(changed.Particles().at(0).color, IsNear(kBlack));
  EXPECT_EQ(changed.Particles().at(0).sprite, &square);
  // Looks for a vertex with blue but no red or green. The particles are green or black and the
  // changed trail is white, so only an unchanged trail can match.
  const auto drawsBlue = [](const ParticleSystem& system) {
    DrawList list;
    list.Reset({4, 4}, kBlack);
    system.Draw(list);
    return std::ranges::any_of(list.Vertices(), [](const DrawList::PackedVertex& vertex) {
      return vertex.color[0] == 0 && vertex.color[1] == 0 && vertex.color[2] > 0;
    });
  };
  EXPECT_TRUE(drawsBlue(plain));
  EXPECT_FALSE(drawsBlue(changed));
}

TEST_F(ParticleSystemTest, RefusesSettingsThatCouldHangOrMislead) {
  const std::pair<const char*, const char*> cases[] = {
      {R"("loop": true, "burst": 1, "duration": 0)", "duration must be"},
      {R"("rate": 1e30)", "rate must be"},
      {R"("lifetime": [0, 1])", "lifetime must be"},
      {R"("size": [2, 1])", "lower value first"},
      {R"("burst": [[2, 1]])", "past the duration"},
      {R"("burst": [[0.5, 1], [0, 1]])", "order of time"},
      {R"("colorOverLife": [[1, "#ffffff"], [0, "#000000"]])", "order of time"},
  };
  for (const auto& entry : cases) {
    // Make takes no step, so the error has to come while the object is built, before such settings
    // can run.
    EXPECT_THAT(DataErrorOf([&] { Make(entry.first); }), HasSubstr(entry.second));
  }
}

}  // namespace
