/*
 * Tests the bot and the tools around it on a game without a window: replaying its actions,
 * choosing a move, forecasting swaps, finding faults on an idle board and waiting for the turn.
 * Boards come from sketches or from the game's own stages; a test then swaps or drags pieces,
 * steps the game until it settles and looks at cells, goals and moves left. Cell and Match reach
 * the current game without being told which, so two games are played one after the other, not side
 * by side.
 */
#include "playtest/bot.h"

#include <gmock/gmock.h>

#include "engine/io/fields.h"
#include "engine/render/draw_list.h"
#include "game/core/match_define.h"
#include "game/items/blocker_items.h"
#include "game/ui/hud/reward_box.h"
#include "playtest/board_report.h"
#include "playtest/goals.h"
#include "playtest/player_action.h"
#include "playtest/soundness.h"
#include "playtest/stage_argument.h"
#include "playtest/swap_forecast.h"
#include "support/stage_test.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

using BotTest = StageTest;

// The replay knows nothing of the bot, so this also shows that the bot draws on no chance of the
// game's.
TEST_F(BotTest, ARunIsTheSameWhenItIsReplayedAndDrawn) {
  const NamedStage stage = LoadNamedStage(resources, "2");
  HeadlessGame undrawn(resources);
  // Both games need the same seed, or their boards would differ for reasons that have nothing to
  // do with the bot.
  undrawn.seed = seed = 42;
  undrawn.StartStage(stage.record);
  Bot bot(undrawn, Policy::Random);
  ASSERT_NE(bot.PlayToEnd(), RunEnd::Stuck);
  // The board and the clock are read before Quit, while the first game still stands.
  const std::string outcome = BoardReport();
  const int64_t frames = Clock::Tick();
  undrawn.Quit();

  const auto drawUntilTurn = [this] {
    StepUntil([this] {
      DrawList list;
      // The list is thrown away. Drawing at each check is there so that a draw which changed the
      // game would show up as a different board or frame count.
      engine->Draw(list);
      return IsStageAtRest() && Match().m_StepType != StepType::Shuffling;
    });
  };
  StartStage(stage.record);
  // The opening must settle before the first action, and each action before the next, the last one
  // included, so that the boards compared are both at rest.
  drawUntilTurn();
  for (const std::string& word : bot.Actions()) {
    PlayerAction::Parse(word).Perform(*this);
    drawUntilTurn();
  }
  EXPECT_EQ(BoardReport(), outcome);
  EXPECT_EQ(Clock::Tick(), frames);
}

TEST_F(BotTest, GreedyPlaysForGoalsAndSpecialPiecesAndElseLow) {
  struct Case {
    std::string sketch;
    int row;
  };
  // Swapping the last two pieces of row 0 lines up three reds, and of row 2 three blues. With
  // purple wanted neither serves the goal and the lower row 2 is expected; with red wanted, row 0
  // is.
  const std::string kRedAboveBlue = "R R G R\n_\nB B Y B\n";
  const Case kCases[] = {
      {kRedAboveBlue + "mission Purple 9", 2},
      {kRedAboveBlue + "mission Red 9", 0},
      {"R R\nR G R\n_\nB B Y B\nmission Purple 9", 1},
      {"R R B R\n_\nghost Y\nmission Purple 9", 2},
      {"R R B R\n_\nYfly Gfly\nmission Purple 9", 2},
      {"R R B R\n_\nrainbow Bfly\nY B G R\nmission Purple 9", 2},
      {"R+ice R G R\n_\nB B Y B\nmission IceCage", 0},
      {"R+wafer R G R\n_\nB B Y B\nmission Wafer", 0},
      {"Rtime R G R\n_\nB B Y B\nmission TimeBomb", 0},
      {"R- G-\n_\nB B Y B\nmission Line_Line 1", 0},
      {"R+jam R G R\n_\nB B Y B\nmission Jam", 0},
      {"food1 G B Y\nR R G R\n_\nB B Y B\nmission StrawberryCake 1", 1},
      {"food1 G B Y\nR R G R\n_\nB B Y B\nmission Parfait 1", 3},
  };
  Random random(1);
  for (const auto& [sketch, row] : kCases) {
    Play(sketch);
    // The row alone tells which move was chosen. value() throws if no move is found.
    EXPECT_EQ(ChooseMove(Policy::Greedy, random).value().cell.y, row) << sketch;
  }
}

TEST(GreedyGoals, EveryKindOfGoalIsPlayedFor) {
  // Walks the enum itself, so a new kind of goal that the bot does not serve fails here by name.
  for (const EnumEntry& entry : EnumEntries<MissionKind>()) {
    const auto kind = static_cast<MissionKind>(entry.value);
    EXPECT_TRUE(kind == MissionKind::None || IsServed(kind)) << entry.name;
  }
}

// A cascade that is cut off comes to rest with its matches standing. Both cells of a swap are
// locked while their pieces change places, so two like pieces in the middle of such a run make no
// match, while a piece at its end does.
TEST_F(BotTest, ItForeseesWhichSwapsOfAStandingRunTheGameTakes) {
  Play("R R G R Y\nB Y B G B\nspawn default columns=");
  // Writing the colour directly makes the row R R R R Y without a move, which leaves a standing
  // run of four.
  Cell(2, 0).m_item->m_Color = ColorType::RED;
  const auto isForeseen = [](Vec2i from, Vec2i to) {
    return std::ranges::any_of(ForecastLegalSwaps(), [&](const SwapForecast& swap) {
      return swap.from == &Cell(from.x, from.y) && swap.to == &Cell(to.x, to.y);
    });
  };
  // A reference, so that it follows the game's count, while movesBefore keeps a copy.
  const int& movesLeft = Match().m_CSD->limit_Move;
  const int movesBefore = movesLeft;

  EXPECT_FALSE(isForeseen({1, 0}, {2, 0}));
  Swap({1, 0}, {2, 0});
  EXPECT_EQ(movesLeft, movesBefore);

  // The red from cell 0 arrives in cell 1 and joins those in 2 and 3, a run of three outside its
  // own swap partner.
  EXPECT_TRUE(isForeseen({0, 0}, {1, 0}));
  Swap({0, 0}, {1, 0});
  EXPECT_EQ(movesLeft, movesBefore - 1);
}

TEST_F(BotTest, EachKindOfUnsoundBoardIsFound) {
  Play("R R B R");
  EXPECT_THAT(FindIdleBoardFaults(), testing::IsEmpty());

  Cell(0, 0).IsDropAnim = true;
  // Cell 1, 0 still owns the piece, but the piece now stands where cell 2, 0 is.
  Cell(1, 0).m_item->Object().SetPosition(Cell(2, 0).GetBoardPos());
  ++DonutItem::m_Count;
  Missions().List_MsInfo_PC.push_back({MissionType::Wafer, MissionKind::Wafer, 1});
  // Four faults were planted, and exactly these four must be reported, in this order.
  EXPECT_THAT(FindIdleBoardFaults(),
              ElementsAre(HasSubstr("0,0: IsDropAnim"), HasSubstr("1,0: its piece is away"),
                          HasSubstr("DonutItem"), HasSubstr("Wafer")));
  // The count is static and outlives this board, so it is put back for the tests that follow.
  --DonutItem::m_Count;
}

TEST_F(BotTest, TheFirstStagesOpenWithTheMoveThatTheyTeach) {
  struct Lesson {
    const char* stage;
    Vec2i from, to;
    ItemType makes;
  };
  const Lesson kLessons[] = {
      {"1", {4, 3}, {4, 4}, ItemType::None},      {"2", {4, 3}, {4, 4}, ItemType::Line_Y},
      {"3", {5, 5}, {4, 5}, ItemType::Butterfly}, {"4", {1, 6}, {1, 5}, ItemType::Bomb},
      {"4", {6, 3}, {6, 4}, ItemType::Line_C},    {"5", {4, 3}, {4, 4}, ItemType::Rainbow},
      {"8", {4, 0}, {3, 0}, ItemType::None},      {"28", {4, 6}, {4, 5}, ItemType::Line_C}};
  for (const auto& [stage, from, to, makes] : kLessons) {
    SCOPED_TRACE(stage);
    StartStage(LoadNamedStage(resources, stage).record);
    Settle();
    DragCell(from, to);
    const Board& target = Cell(to.x, to.y);
    // The kind of piece to come is read while the target cell bursts and the swap itself is over.
    StepUntil([&] { return target.IsItemBrusting && !Match().isSwitching; });
    EXPECT_EQ(target.m_NextItemType, makes);
  }
}

// A gift crossing the board takes the presses on it, so a drag there would be lost.
TEST_F(BotTest, TheTurnComesBackOnlyOnceTheGiftHasCrossedTheBoard) {
  StartStage(LoadNamedStage(resources, "2").record, MatchDefine::RewardBoxStageMin);
  RewardBox::Instance->PlayRewardBox(false);
  // Without a gift in flight the wait below would prove nothing.
  ASSERT_TRUE(IsGiftFlying());
  const int moves = Match().m_CSD->limit_Move;
  ASSERT_TRUE(TryAwaitTurn());
  EXPECT_FALSE(IsGiftFlying());
  DragCell({4, 3}, {4, 4});
  ASSERT_TRUE(TryAwaitTurn());
  // One move spent shows that the drag reached the board.
  EXPECT_EQ(Match().m_CSD->limit_Move, moves - 1);
}

}  // namespace
