/*
 * Follows a stage from its start through play, the bonus show and the clear, and interrupts it on
 * the way by a skip, a replay or an exit. One move on a fixed board starts a cascade, and the
 * loops repeat it, breaking in one frame later each time, so that no moment goes untried. Save
 * data stays in the game manager from one play to the next, so the tests compare it with a value
 * noted before or set it themselves. The last tests cover stages that cannot load, easing after
 * fails, and gifts.
 */
#include "engine/base/log.h"
#include "engine/io/packed_text.h"
#include "game/core/game_manager.h"
#include "game/data/game_data.h"
#include "game/ui/hud/ui_three_match.h"
#include "game/ui/windows/window_manager.h"
#include "sketch/sketch.h"
#include "sketch/words.h"
#include "support/stage_test.h"

namespace {

// Moving the red at (2, 2) up makes a line piece, and sets the top row falling.
const std::string kCascade = R"(G G B G
                                R R Y R
                                Y B R Y
                                P P O P
                                )";

class StageFlowTest : public StageTest {
 protected:
  void MakeMove() { DragCell({2, 2}, {2, 1}); }
  void PlayOnToClear() {
    StepUntil([] { return Match().m_MatchState == MatchState::GameClear; });
  }
  void PlayUntilSkippable() {
    // The move lines up four reds, which is enough for the mission of three, so the bonus show
    // follows without another move.
    Play(kCascade + "moves 16\n mission Red 3");
    MakeMove();
    StepUntil(IsSkippable);
  }
  // The end of the game is only asked for here; the state reaches the map some frames later.
  void Exit() {
    GameManager::Instance->GameEnd();
    StepUntil([] { return GameManager::EqualCurrentGameState(GAMESTATE::WorldMap); });
  }

  static bool IsSkippable() { return UI_ThreeMatch::Instance->m_MatchPause->IsActiveSelf(); }
  static StageSaveData& Record() { return GameManager::Instance->m_GameData->SSD_GetData(1); }

  // Copies that are made for a show count too.
  static int PiecesInUse() {
    // Looks through the scene and not the cells, so a piece that has left its cell but was not
    // given back is counted as well.
    return std::ranges::count_if(Match().m_gameField->Children(), [](const auto& child) {
      return child->IsActiveSelf() && child->template GetComponent<Item>();
    });
  }
};

TEST_F(StageFlowTest, TheBonusShowTurnsTheMovesLeftIntoScoreAndBurstsEverySpecialPiece) {
  const auto scoreWith = [this](const std::string& moves) {
    Play(kCascade + "mission Red 3\n moves " + moves);
    Record().m_failCnt = 2;
    MakeMove();
    PlayOnToClear();
    EXPECT_EQ(Match().GetSpecialItem(), nullptr);
    EXPECT_FALSE(IsSkippable());
    EXPECT_EQ(Record().m_failCnt, 0);
    return Match().GameScore;
  };
  // The one move is spent on the match, so nothing is left to turn into score. With 9 moves, 8
  // remain, and they must bring more than 500.
  const int withNoneLeft = scoreWith("1");
  EXPECT_GT(scoreWith("9"), withNoneLeft + 500);
  EXPECT_EQ(Record().m_totalPlayCnt, 2);
}

TEST_F(StageFlowTest, AStageWithNoMissionIsClearedThoughItsMovesOutnumberItsPieces) {
  Play("R R G R\n mission none\n moves 50\n spawn default columns=");
  PlayOnToClear();
  EXPECT_TRUE(Shows("~ ~ ~ ~"));
}

TEST_F(StageFlowTest, ASkipInAnyFrameOfTheBonusShowClearsTheStageOnce) {
  int skips = 0;
  // Round n skips n frames after the show becomes skippable. The loop ends when the show has
  // finished before its skip.
  for (;; ++skips) {
    SCOPED_TRACE(skips);
    PlayUntilSkippable();
    Step(skips);
    if (!IsSkippable()) break;
    const int plays = Record().m_totalPlayCnt;
    const int score = Match().GameScore;
    finger->Press(ScreenPointOfCell({0, 0}));
    finger->Lift();

    PlayOnToClear();
    // In the first frame the whole show is still to come, so the skip must add its score at once.
    // Later rounds may have little or nothing left to add.
    if (skips == 0) {
      EXPECT_TRUE(Match().MatchPause);
      EXPECT_GT(Match().GameScore, score);
    }
    // Waits on, so that a second clear would raise the play count by more than one.
    StepSeconds(2);
    ASSERT_EQ(Record().m_totalPlayCnt, plays + 1);
    ASSERT_EQ(Match().m_StepType, StepType::Clear);
  }
  EXPECT_GT(skips, 30);
}

TEST_F(StageFlowTest, AReplayOrAnExitInAnyFrameOfACascadeLeavesNothingBehind) {
  const std::string stage = kCascade + "mission Red 99\n moves 7";
  for (const bool exits : {false, true}) {
    Play(stage);
    for (int frame = 0;; ++frame) {
      SCOPED_TRACE(testing::Message() << "exits " << exits << " in frame " << frame);
      MakeMove();
      Step(frame);
      // The cascade ended before the interruption, so every earlier frame has been tried; more
      // than 30 of them shows that the loop did not stop at the start.
      if (IsStageAtRest()) {
        EXPECT_GT(frame, 30);
        break;
      }
      if (exits) {
        Exit();
        StepSeconds(1);
        ASSERT_EQ(PiecesInUse(), 0);
      }
      Play(stage);
      // Gives effects or delayed calls of the broken-off cascade time to reach the new board.
      StepSeconds(1);
      ASSERT_TRUE(Shows(kCascade));
      ASSERT_TRUE(IsStageAtRest());
      // Four by four cells, with no stray piece from the play before.
      ASSERT_EQ(PiecesInUse(), 16);
      ASSERT_EQ(Match().GameScore, 0);
      ASSERT_EQ(Match().m_CSD->limit_Move, 7);
      ASSERT_EQ(Missions().List_MsInfo_PC[0].count, 99);
      ASSERT_EQ(Missions().List_MsInfo_UI[0].count, 99);
    }
  }
}

TEST_F(StageFlowTest, AStageLeftBeforePlayOrInItsBonusShowIsOver) {
  PlayUntilSkippable();
  Exit();
  TapCell({0, 0});
  EXPECT_FALSE(Match().MatchPause);

  GameManager::Instance->SetGameState(GAMESTATE::ThreeMatch);
  // The exit follows without a frame between, so the stage is still preparing. The ten seconds
  // would bring out a start that had only been put off.
  Match().StartGame(std::make_unique<Stage>(SketchStage(kCascade)));
  Exit();
  StepSeconds(10);
  EXPECT_EQ(PiecesInUse(), 0);
  EXPECT_EQ(Match().m_MatchState, MatchState::PrepareGame);
}

TEST_F(StageFlowTest, AMissingOrRefusedStageLeadsBackToTheMapWithANotice) {
  constexpr int kMissing = 9998;
  constexpr int kBroken = 9999;
  // This stage exists but cannot be read, whereas 9998 is not there at all.
  AddPackedText(resources, "Data/Stage/9999", "not a stage");
  for (const int stage : {kMissing, kBroken}) {
    Play(kCascade);
    const Log::Capture log;
    GameManager::Instance->GameStart(stage);
    StepSeconds(1);
    EXPECT_TRUE(GameManager::EqualCurrentGameState(GAMESTATE::WorldMap));
    EXPECT_TRUE(WindowManager::Instance->IsActive(WindowIds::notice_window));
    EXPECT_THAT(log.Lines(), testing::Contains(testing::HasSubstr(
                                 stage == kMissing ? "no stage 9998" : "Data/Stage/9999")));
  }
}

TEST_F(StageFlowTest, FailsInARowThinOutAColourThatNothingNeeds) {
  const struct {
    int fails;
    const char* settings;
    std::string colors;
    // Of the last colour, relative to an even share.
    float share;
  } easings[] = {
      {3, "colors RYGBP", "RYGBP", 1},
      {4, "colors RYGBP", "RYGBP", 0.7f},
      {4, "colors RYGBP\n mission Purple 9\n mission Blue 9", "RYBPG", 0.7f},
      {9, "colors RYGBP", "RYGB", 0.2f},
      {11, "colors RYGB", "RYGB", 0},
      {11, "colors R\n mission Blue 9", "R", 1},
  };
  // Save data is reached through the game manager, which must be running before the first fail
  // count is set.
  Launch();
  for (const auto& easing : easings) {
    SCOPED_TRACE(testing::Message() << easing.fails << " fails, " << easing.settings);
    // Set before the stage starts, because the start is where the colours are eased.
    Record().m_failCnt = easing.fails;
    Play(kCascade + easing.settings);
    std::string colors;
    for (const ColorType color : Match().m_AppearColor) colors += LetterOfColor(color);
    ASSERT_EQ(colors, easing.colors);

    constexpr int kDraws = 20000;
    float drawn = 0;
    for (int i = 0; i < kDraws; ++i)
      drawn += Match().GetRandomColor() == Match().m_AppearColor.back();
    // Multiplied by the number of colours, an even share is 1. With five colours, 0.7 means 14% of
    // the draws, and 0.2 of four colours means 5%. The eased colour is the last in the list.
    EXPECT_NEAR(drawn / kDraws * colors.size(), easing.share, 0.05f);
  }
}

TEST_F(StageFlowTest, ThePieceThatAGiftIsFlyingToCannotBeMoved) {
  Play("R- R- G R-");
  Match().AdReward_Item(3);
  DragCell({3, 0}, {2, 0});
  EXPECT_FALSE(Match().isSwitching);
  StepUntil([] { return Cell(2, 0).IsAtRest(); });
  EXPECT_TRUE(Shows("R- R- G* R-"));
}

}  // namespace
