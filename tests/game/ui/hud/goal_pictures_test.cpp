/*
 * Walks through the goal kinds and tablet shapes by enum value and checks that each has a real
 * picture and that no two goals share one.
 */
#include <fmt/core.h>

#include "game/data/panel_types.h"
#include "game/ui/hud/goal_item.h"
#include "game/ui/widgets/atlas_manager.h"
#include "support/game_test.h"

namespace {

class GoalPicturesTest : public GameTest {
 protected:
  void SetUp() override { Launch(); }

  // The icon_question sprite counts as no picture, just as null does.
  static bool IsDrawn(const Sprite* sprite) {
    return sprite && sprite != AtlasManager::Instance->GetSprite("icon_question");
  }
};

TEST_F(GoalPicturesTest, EveryGoalHasAPictureOfItsOwn) {
  std::set<const Sprite*> pictures;
  // Relies on the kinds from Red to Stele having consecutive values; a kind added outside that
  // range isn't checked.
  for (int value = static_cast<int>(MissionKind::Red);
       value <= static_cast<int>(MissionKind::Stele); ++value) {
    const auto kind = static_cast<MissionKind>(value);
    const Sprite* picture = GoalItem::GetMissionSprite(kind);
    EXPECT_TRUE(IsDrawn(picture)) << GoalItem::GetMissionSpriteName(kind);
    EXPECT_TRUE(pictures.insert(picture).second) << GoalItem::GetMissionSpriteName(kind);
  }
}

TEST_F(GoalPicturesTest, AnUncoveredTabletFliesInItsOwnShape) {
  for (int shape = static_cast<int>(SteleType::Stele_2X1);
       shape <= static_cast<int>(SteleType::Stele_2X3); ++shape) {
    // The suffix is the shape's enum value after "_0", so a value of 3 ends in "_03".
    const std::string name =
        fmt::format("{}_0{}", GoalItem::GetMissionSpriteName(MissionKind::Stele), shape);
    EXPECT_TRUE(IsDrawn(GoalItem::FindSprite(name))) << name;
  }
}

}  // namespace
