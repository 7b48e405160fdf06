/*
 * Plays boards with bombs that count down to check when the counter drops, what a copy takes over
 * and how the bomb pulses as it runs low. The counter is read twice, from the bomb and from the
 * text on it, since the two could drift apart. Pulses are watched frame by frame through the
 * object's scale. The tally of bombs is a static member of TimeBombItem, so it must stay right
 * when a copy replaces a bomb.
 */
#include "game/items/time_bomb_item.h"

#include "engine/render/sprite_renderer.h"
#include "engine/scene/clock.h"
#include "engine/scene/scene_object.h"
#include "engine/text/text_mesh.h"
#include "game/ui/widgets/placement_tweens.h"
#include "support/stage_test.h"

namespace {

// The scale is sampled once a frame, so the highest value seen can fall a little short of the
// pulse's true peak.
constexpr float kScaleTolerance = 0.03f;

class TimeBombTest : public StageTest {
 protected:
  static TimeBombItem& BombAt(int x, int y) {
    return *dynamic_cast<TimeBombItem*>(Cell(x, y).m_item.Get());
  }
  static std::string Counter(const TimeBombItem& bomb) {
    return bomb.Object().GetComponentInChildren<TextMesh>()->GetText();
  }
  // This pulse runs on the sprite's object, while PeakScale reads the bomb's own, so the endless
  // pulse and the single warning can be told apart.
  static bool PulsesEndlessly(const TimeBombItem& bomb) {
    return bomb.m_SpriteRender->Object().GetComponent<DOTweenScale>()->IsEnabled();
  }
  // The largest scale that the bomb shows over the next second.
  float PeakScale(const TimeBombItem& bomb) {
    constexpr float kWatchSeconds = 1;
    float peak = bomb.Object().LocalScale().x;
    for (float waited = 0; waited < kWatchSeconds; waited += Clock::kTickSeconds) {
      Step();
      peak = std::max(peak, bomb.Object().LocalScale().x);
    }
    return peak;
  }
};

TEST_F(TimeBombTest, EveryAcceptedMoveCountsEachBombDownAndAMatchTakesOne) {
  Play(R"(B     R Y Rtime G
          Ytime G R B     O
          TimeBomb_FirstCount 9
          mission TimeBomb
          spawn default columns=)");
  TimeBombItem& yellow = BombAt(0, 1);
  EXPECT_EQ(TimeBombItem::m_Count, 2);

  Swap({4, 1}, {4, 0});  // Nothing matches, and it slides back.
  EXPECT_EQ(Counter(yellow), "9");

  Swap({2, 1}, {2, 0});  // Red, red and the red bomb.
  // The swap that slid back cost nothing and the matching one costs one count: 9, still 9, then 8.
  EXPECT_EQ(yellow.TimeBombCnt(), 8);
  EXPECT_EQ(Counter(yellow), "8");
  EXPECT_EQ(TimeBombItem::m_Count, 1);
  EXPECT_EQ(Missions().GetMissionLeftCnt(MissionKind::TimeBomb), 1);
}

// As when a bomb passes a warp, and its copy comes out of the exit.
TEST_F(TimeBombTest, ACopyTakesTheCounterWithoutAWarning) {
  Play(R"(Rtime G B
          Btime Y O
          TimeBomb_FirstCount 9
          spawn default columns=)");
  TimeBombItem& copy = BombAt(0, 0);
  BombAt(0, 1).TimeBombCnt(4);
  // Called for the second that it lets pass, not for its result: setting the count to 4 starts a
  // warning on the source, which is over before the copy is made.
  PeakScale(BombAt(0, 1));

  copy.Copy(BombAt(0, 1));
  EXPECT_EQ(Counter(copy), "4");
  EXPECT_FLOAT_EQ(PeakScale(copy), 1);
  // Going from 4 to 3 brings the stronger warning, which shows that the copy was quiet because of
  // the copying and not because it cannot pulse.
  copy.SwitchingApply();
  EXPECT_EQ(Counter(copy), "3");
  EXPECT_NEAR(PeakScale(copy), 1.5f, kScaleTolerance);
}

// The copy that comes out of a warp's exit, or in again at a belt's start, goes on counting
// from where the bomb had got to.
TEST_F(TimeBombTest, ABombThatPassesAWarpOrGoesRoundABeltKeepsItsCount) {
  constexpr int kCountSoFar = 4;
  const struct {
    const char* name;
    const char* board;
    Vec2i from;
    std::function<void()> pass;
    Vec2i to;
  } cases[] = {
      {"warp",
       R"(R         G R R B P
          Rtime+in1 Y G B P G
          _         P B P G B
          O+out1    G Y Y O Y
          TimeBomb_FirstCount 9
          spawn default columns=)",
       {0, 1},
       [] { Cell(0, 3).Brust({}); },
       {0, 3}},
      {"belt",
       R"(R+belt> G+belt> Btime+belt> Y
          G       B       P           O
          Y       Y       O           Y
          TimeBomb_FirstCount 9
          spawn default columns=)",
       {2, 0},
       [] { Match().SetStep(StepType::ConveyerBelt); },
       {0, 0}},
  };
  for (const auto& test : cases) {
    Play(test.board);
    BombAt(test.from.x, test.from.y).TimeBombCnt(kCountSoFar);
    Settle();
    test.pass();
    Settle();

    // Checked before BombAt, which would dereference a null if no bomb had arrived.
    ASSERT_TRUE(dynamic_cast<TimeBombItem*>(Cell(test.to.x, test.to.y).m_item.Get())) << test.name;
    const TimeBombItem& arrived = BombAt(test.to.x, test.to.y);
    EXPECT_EQ(arrived.TimeBombCnt(), kCountSoFar) << test.name;
    EXPECT_EQ(Counter(arrived), std::to_string(kCountSoFar)) << test.name;
    // The copy and the bomb it replaces must count as one between them.
    EXPECT_EQ(TimeBombItem::m_Count, 1) << test.name;
  }
}

struct WarningCase {
  const char* name;
  int first;     // The stage's first count.
  int set;       // What the counter is set to next.
  float peak;    // The largest scale that follows; 1 is no pulse.
  bool endless;  // Whether the endless pulse runs then.
};

class TimeBombWarningTest : public TimeBombTest, public testing::WithParamInterface<WarningCase> {};

TEST_P(TimeBombWarningTest, PulsesByTheCountItReaches) {
  const WarningCase& c = GetParam();
  // The first count is the last setting in the sketch, so that the number of the case can be
  // appended to it.
  Play(R"(Rtime G B
          B     Y O
          spawn default columns=
          TimeBomb_FirstCount )" +
       std::to_string(c.first));
  TimeBombItem& bomb = BombAt(0, 0);
  // A bomb need not count down to pulse: one that starts at or below the alarm value does so from
  // the first.
  EXPECT_EQ(PulsesEndlessly(bomb), c.first <= TimeBombItem::TimeBombAlarmValue2);

  bomb.TimeBombCnt(c.set);
  EXPECT_NEAR(PeakScale(bomb), c.peak, kScaleTolerance);
  EXPECT_EQ(PulsesEndlessly(bomb), c.endless);
  EXPECT_FLOAT_EQ(bomb.Object().LocalScale().x, 1);
  if (!c.endless) {
    // When the count goes up from 2 to 5 the endless pulse stops, and the sprite must return to
    // its full size and not freeze in the middle of a beat.
    EXPECT_FLOAT_EQ(bomb.m_SpriteRender->Object().LocalScale().x, 1);
  }
}

INSTANTIATE_TEST_SUITE_P(, TimeBombWarningTest,
                         testing::Values(WarningCase{"AboveFiveIsCalm", 9, 6, 1, false},
                                         WarningCase{"FiveWarnsOnce", 6, 5, 1.3f, false},
                                         WarningCase{"FourWarnsOnce", 5, 4, 1.3f, false},
                                         WarningCase{"ThreeWarnsThenNeverStops", 4, 3, 1.5f, true},
                                         WarningCase{"BelowThreeOnlyCounts", 3, 2, 1, true},
                                         WarningCase{"AContinueToFiveStopsIt", 2, 5, 1.3f, false}),
                         [](const auto& test) { return std::string(test.param.name); });

}  // namespace
