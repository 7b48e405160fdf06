#include "playtest/monster_jump.h"

#include <gmock/gmock.h>

#include "game/items/jelly_mon.h"
#include "playtest/bot.h"
#include "support/stage_test.h"

namespace {

using testing::ElementsAre;

using MonsterJumpTest = StageTest;

TEST_F(MonsterJumpTest, TheGreedyBotSendsAFullMonsterWhereItsBlastServesTheGoalsMost) {
  // The purples stand in an X about 4,2; the monster is full once it is fed.
  Play(R"(Rmonster Y G B O R
          Y        G B P B P
          G        B O Y P Y
          B        O Y P B P
          O        R G B O R
          moves 2
          mission Purple 9
          spawn default columns=)");
  EXPECT_FALSE(ChooseMonsterJump());
  auto& monster = dynamic_cast<JellyMon&>(*Cell(0, 0).m_item);
  while (!monster.IsFull()) monster.EatCount();

  Bot bot(*this, Policy::Greedy);
  EXPECT_NE(bot.PlayToEnd(), RunEnd::Stuck) << testing::PrintToString(bot.Faults());
  ASSERT_GE(bot.Actions().size(), 2);
  EXPECT_THAT(std::vector(bot.Actions().begin(), bot.Actions().begin() + 2),
              ElementsAre("tap@0,0", "tap@4,2"));
  // All five went in the blast.
  EXPECT_LE(Missions().GetMissionLeftCnt(MissionKind::Purple), 9 - 5);
}

}  // namespace
