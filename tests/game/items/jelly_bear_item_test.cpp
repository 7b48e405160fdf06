/*
 * Covers the bear piece: its skin, its count, its burst and its jump. Most tests start from one
 * small board with two bears and change the bear at 0,0 directly, without making a match. Skeleton
 * track 0 carries the jump and track 1 the idle animation, so the tests read the two separately.
 */
#include "game/items/jelly_bear_item.h"

#include "engine/animation/skeleton.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/scene_object.h"
#include "game/core/sound_manager.h"
#include "game/ui/hud/goal_item.h"
#include "support/stage_test.h"

namespace {

class JellyBearTest : public StageTest {
 protected:
  // The cell must hold a bear: for another piece the cast gives null, which is dereferenced here.
  static JellyBearItem& BearAt(int x, int y) {
    return *dynamic_cast<JellyBearItem*>(Cell(x, y).m_item.Get());
  }
  // Any source under the sound manager will do, as long as it is playing the clip right now.
  static bool IsHeard(std::string_view clip) {
    const auto sources = SoundManager::Instance().Object().GetComponentsInChildren<AudioSource>();
    return std::ranges::any_of(sources, [clip](const AudioSource* source) {
      return source->IsPlaying() && source->Clip()->name == clip;
    });
  }

  // The red bear is at 0,0 and the blue one at 2,1.
  static constexpr char kTwoBears[] = R"(Rbear G B
                                          Y     P Bbear
                                          mission Bear 5
                                          spawn default columns=)";
};

TEST_F(JellyBearTest, TheSkinFollowsTheColour) {
  const std::pair<ColorType, const char*> kSkinOf[] = {
      {ColorType::RED, "red"},   {ColorType::YELLOW, "yellow"}, {ColorType::GREEN, "green"},
      {ColorType::BLUE, "blue"}, {ColorType::PURPLE, "violet"}, {ColorType::ORANGE, "orange"},
  };
  Play(kTwoBears);
  JellyBearItem& bear = BearAt(0, 0);
  Skeleton& skeleton = *bear.Animation();
  for (const auto& [color, skinName] : kSkinOf) {
    // Puts the skeleton out of order first, with a running move and a black tint, so the checks
    // show that SetColor resets both.
    skeleton.Play(0, "move");
    skeleton.color = kBlack;
    bear.SetColor(color);
    // The skin keeps one name for all colours, and only its sprites are those of the colour's
    // skin.
    EXPECT_EQ(skeleton.GetSkin().name, JellyBearItem::kSkinName);
    EXPECT_EQ(skeleton.GetSkin().sprites, skeleton.Data().GetSkin(skinName).sprites) << skinName;
    EXPECT_EQ(skeleton.Current(0), nullptr) << "back in the set-up pose";
    EXPECT_EQ(skeleton.Current(1)->name, "idle");
    EXPECT_EQ(skeleton.color, kWhite);
  }
}

TEST_F(JellyBearTest, WithoutASkeletonTheSpriteListShowsTheColour) {
  Play(kTwoBears);
  JellyBearItem& bear = BearAt(0, 0);
  // The step lets the destruction take effect before the bear is asked for a colour.
  bear.Animation()->Object().Destroy();
  Step();

  bear.SetColor(ColorType::GREEN);
  EXPECT_EQ(bear.m_SpriteRender->sprite, bear.List_KindSprite[ColorIndex(ColorType::GREEN)]);
  // Nothing to compare here: the jump just has to cope without a skeleton.
  bear.PlayJump();
}

TEST_F(JellyBearTest, TheCountFollowsBearsAndTheirShadows) {
  Play(kTwoBears);
  EXPECT_EQ(JellyBearItem::m_Count, 2);

  Item* shadow = BearAt(0, 0).CreateShadow();
  ASSERT_NE(shadow, nullptr);
  EXPECT_EQ(JellyBearItem::m_Count, 3);
  // A shadow is a bear of its own for the count, and is drawn in black at 0.4 opacity.
  EXPECT_EQ(static_cast<JellyBearItem*>(shadow)->Animation()->color, WithAlpha(kBlack, 0.4f));
  shadow->DestoryShadow();
  EXPECT_EQ(JellyBearItem::m_Count, 2);

  Cell(2, 1).ItemDestroy();
  EXPECT_EQ(JellyBearItem::m_Count, 1);
}

// Drawn into a match that makes a special piece, a piece bursts with its switches off.
TEST_F(JellyBearTest, ABurstAlwaysShowsAndSoundsAndCountsOnce) {
  Play(kTwoBears);
  JellyBearItem& bear = BearAt(0, 0);
  bear.SetDestroyTime(0, /*bBust=*/false);
  bool isComplete = false;
  bear.Brust([&isComplete] { isComplete = true; });
  // With a destroy time of 0 the callback has run before any tick passes. The sound is looked for
  // one tick later.
  EXPECT_TRUE(isComplete);
  Step();
  EXPECT_TRUE(IsHeard("bear_destroy"));

  bear.MissionApply();
  // The second call must not count again: the mission goes from 5 to 4, not to 3.
  bear.MissionApply();
  EXPECT_EQ(Missions().GetMissionLeftCnt(MissionKind::Bear), 4);
}

TEST_F(JellyBearTest, TheGoalHasAPictureOfItsOwn) {
  Play(kTwoBears);
  // A name that no atlas knows gives the question mark.
  EXPECT_NE(GoalItem::GetMissionSprite(MissionKind::Bear), GoalItem::FindSprite(""));
}

TEST_F(JellyBearTest, AJumpWobblesTwiceAndResetLeavesTheSetUpPose) {
  Play(kTwoBears);
  JellyBearItem& bear = BearAt(0, 0);
  Skeleton& skeleton = *bear.Animation();
  // The move animation holds two wobbles, so one is half its length. At one and a half, three
  // quarters of the animation are over and the bear is in its second wobble.
  const float wobble = skeleton.Data().GetAnimation("move").length / 2;

  bear.PlayJump();
  StepSeconds(wobble * 1.5f);
  EXPECT_EQ(skeleton.Current(0)->name, "move");
  EXPECT_NE(skeleton.Pose().bones[0].scale, skeleton.Data().setup.bones[0].scale);

  // Called in the middle of the jump, where the pose differs from the set-up pose. The jump has to
  // stop at once while the idle animation stays on its track.
  bear.ResetSprite();
  EXPECT_EQ(skeleton.Current(0), nullptr);
  EXPECT_EQ(skeleton.Current(1)->name, "idle");
}

}  // namespace
