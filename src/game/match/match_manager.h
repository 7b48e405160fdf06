// Runs a stage. It owns the 81 cells and the thirteen steps, calls the current step every frame,
// and keeps the stage's state and score.
//
// Its object and all below it are the stage's scope: every start and exit ends whatever routine,
// tween or timed call is still running there, so a stage can be left at any moment.
#pragma once

#include <array>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/math.h"
#include "engine/base/signal.h"
#include "engine/scene/component.h"
#include "game/core/match_define.h"
#include "game/data/directions.h"
#include "game/data/item_types.h"
#include "game/data/panel_types.h"
#include "game/match/match_types.h"

class BaseStep;
class Board;
class Border;
class Item;
class ParticleSystem;
class SpriteRenderer;
class Template;
struct Sprite;
struct Stage;
struct StageSaveData;

using Boards = std::vector<Board*>;

class MatchManager : public Component {
 public:
  static inline Handle<MatchManager> Instance;
  // Once for every accepted move.
  static inline Signal<> SwitchingApply;

  MatchManager();
  ~MatchManager() override;

  // Null off the grid.
  Board* GetBoard(int x, int y) const {
    const bool isOnGrid = x >= 0 && x < MatchDefine::MaxX && y >= 0 && y < MatchDefine::MaxY;
    return isOnGrid ? m_ListBoard[x + MatchDefine::MaxX * y] : nullptr;
  }
  // The combo sounds go up to this one.
  int MaxComboCount() const { return MaxComboCnt; }

  // States (match_manager.cpp).

  // The step's Step_Play runs at once, and may itself go on to another step.
  void SetStep(StepType step);
  // Something has burst: the board has to settle again.
  void ResumeMatching();
  void SetMatchState(MatchState state);
  void SetTouchState(TouchState state) { m_TouchState = state; }
  // The stage is waiting for a move, and the pointer is the board's.
  bool AcceptsTouch() const;

  void Shuffling() { SetStep(StepType::Shuffling); }
  void BonusTime() { SetMatchState(MatchState::BonusTime); }

  std::string GetStageText() const { return std::to_string(m_StageIndex); }
  void SetBackground(int stageIndex);
  const Sprite* BackgroundOf(int stageIndex) const;
  void GoToEditor();

  // Starting (match_manager_start.cpp).

  // A stage that is missing or refused is logged, and leads back to the map with a notice.
  void StartGame(int stage);
  // As stage m_StageIndex. It is left in PrepareGame, with its mission window open.
  void StartGame(std::unique_ptr<Stage> stage);
  void StartGame() { StartGame(m_StageIndex); }
  // When the mission window has closed. Says whether the stage has a tutorial, and starts it.
  bool TutorialCheck();
  void EndGame();

  ColorType GetRandomColor() const;
  void SetBonusTimeRandomColor();
  void ShowGravity();

  // Ending (match_manager_end.cpp).

  // The stars that the score has earned, should the stage be cleared.
  int StarCount() const;
  void StageFailCount(bool isfail);
  void Analytics_GameEnd(bool isClear);
  void PlayTimeCheck();

  // The move (match_manager_swap.cpp). The caller has checked that the pieces are neighbours.

  void Switching(Item& A, Item& B);

  // Hints and focus (match_manager_hint.cpp).

  // Every idle frame: shows a move once so many seconds have passed.
  void HintOffer(float time);
  // Shows a newly chosen one at once.
  void HintOffer();
  void HintInit();
  void HintTimeInit() { m_HintTime = 0; }
  bool HintContainsItem(const Item& item) const;

  // Highlights the stage's focus cells, or these pieces, and the move among them. Focus and hint
  // last only as long as the Wait step.
  void FocusShow();
  void FocusShow(const std::vector<Item*>& items);
  void FocusInit();
  bool FocusContainsItem(const Item& item) const;

  // Score and special pieces (match_manager_score.cpp, match_manager_bonus.cpp).

  void ScoreTextShow(int Score, const Board* board, ColorType color);
  void ComboPlus(bool sound);
  void ComboText();
  // Bursts the cells that are marked as matched.
  void MatchBrust(const Boards& boards);

  // Flies in a bomb and then a rainbow piece, as far as `itemCount` says.
  void Continue_BonusItem(int itemCount, Action complete);
  // Flies in a row, column or cross piece, a bomb or a rainbow piece: 0 to 4.
  void AdReward_Item(int item);

  // At random among the ordinary pieces that no layer protects; null when there is none.
  Board* GetNormalItemBoard() const;
  // Likewise, but only those at rest.
  Boards GetNormalItemBoards(int cnt) const;
  // The first special piece that could burst now.
  Board* GetSpecialItem() const;
  // Among the cells whose piece no layer protects, those with such a piece or layer.
  Boards GetItemBoards(ItemType type) const;
  Boards GetPanelBoards(PanelType type) const;

  void Describe(Fields& field) override;
  void Offer(Handlers& handler) override;

  // The parent of the cells, pieces and effects.
  Handle<SceneObject> m_gameField;
  // By index, x + 9y.
  Boards m_ListBoard;
  // Where the refill starts, and where the arrows do.
  Boards m_ListDropStart;
  Boards m_ListDropHead;

  int m_StageIndex = 0;
  // Any set but 0 is a designer's, and has no tutorials.
  int m_DataSet = 0;
  // Play changes it: limit_Move is the moves left.
  std::unique_ptr<Stage> m_CSD;
  // With easing on, the last colour is the one that comes less often.
  std::vector<ColorType> m_AppearColor;
  // Rows of holes above and below the field.
  int TopEmptyCnt = 0;
  int BottomEmptyCnt = 0;

  StepType m_StepType = StepType::Wait;
  MatchState m_MatchState = MatchState::Playing;
  TouchState m_TouchState = TouchState::Switching;
  bool isSwitching = false;
  bool m_IsFocus = false;
  // An ability holds the board: nothing falls or matches.
  bool SpecialEffect = false;
  // Pieces that abilities have raised above the board.
  int SpecialEffectBurstCount = 0;
  // The player has tapped to skip the bonus show.
  bool MatchPause = false;

  int GameScore = 0;
  int ComboCnt = 1;
  int BonusComboCnt = 1;
  // Fails in this attempt at the stage.
  int CountineFail = 0;
  bool ShowScoreText = true;

 private:
  void OnCreate() override;
  void OnStart() override;
  void OnUpdate() override;
  void SetBackgroundSize();

  void EndStageScope();
  void RefuseStage(const std::string& reason);
  void VariableInit();
  void MissionPopupSetting();
  void StageSetting();
  void CrazyLevelSetting();
  bool TryCrazyLevelColor(ColorType color) const;
  void BoardSetting();
  void PanelSetting();
  void BoardPosionSetting();
  Routine Co_FollowResize();

  StageSaveData& StageRecord() const;
  void ClearStage();
  void FailStage();

  Routine Co_Switching(Item& A, Item& B);
  Routine Co_Combine(Item& A, Item& B);
  Routine Co_Swap(Item& A, Item& B);
  void AcceptMove(Item& A, Item& B, bool isCombination);

  void ItemSetting() { StartRoutine(RegenMatches()); }
  Routine RegenMatches();
  bool MatchsCheckAndChange();
  Routine Co_Shuffling();
  bool ShuffleUntilPlayable();
  void FailForWantOfMoves();

  Boards HintWalk();

  Routine Co_BonusTime();
  Routine Co_SpendMoves(int& remaining);
  Routine CreateBonusItem(Board& board);
  Routine Co_AllBrustSpecialPiece();
  Routine Co_UpdateBonusScore(int remain_MoveCnt);
  void EnableMatchPause();
  Routine Co_ContinueItems(int itemCount, Action complete);
  Routine Co_CreateSpecailItem(Board& board, ItemType type);

  const Template* m_cellTemplate = nullptr;
  Handle<Border> m_border;
  Handle<SpriteRenderer> m_Background;
  std::vector<const Sprite*> m_backSprite;
  Handle<ParticleSystem> m_BackgroundParticle;
  // The highest combo sound.
  int MaxComboCnt = 5;

  std::map<StepType, std::unique_ptr<BaseStep>> m_DicStep;
  // Null from a stage's start until play begins.
  BaseStep* m_Step = nullptr;

  // In how many draws out of ten the eased colour is left out.
  int m_CrazyColorProb = 0;
  bool IsPlaytimeChk = false;
  double GameStartTime = 0;
  bool IsShowComboText = false;
  // Bonus pieces that are about to appear.
  int CreateCnt = 0;

  std::vector<Handle<Item>> List_FocusItem;
  std::vector<Handle<Item>> List_HintItem;
  float m_HintTime = 0;
  // Where the search for a hint starts, and the order in which it tries the directions. Both are
  // drawn anew after each move, so that an untouched board keeps its hint.
  int m_HintBoard = -1;
  std::array<SQR_DIR, 4> m_HintDirList{SQR_DIR::TOP, SQR_DIR::LEFT, SQR_DIR::BOTTOM,
                                       SQR_DIR::RIGHT};
};
