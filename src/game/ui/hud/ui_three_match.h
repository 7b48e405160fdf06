// The stage screen: the display around the board. It keeps no state of play: the match flow and the
// missions call its hooks with what to show, in the order of play, and it shows it with some life:
// moves that pop, a score bar that counts up and lights its stars, goals that pieces fly to, and
// banners for combos, shuffles, the last moves and the clear.
//
// Its buttons are the player's: the pause, the three boosters, which are chosen and then spent on
// a tapped cell, and the offer of a special piece for watching an ad.
#pragma once

#include <array>
#include <vector>

#include "engine/scene/scene_fields.h"
#include "engine/text/text.h"
#include "engine/tween/tween.h"
#include "game/data/stage.h"
#include "game/ui/ui_base.h"

class Board;
class Button;
class DOTweenRotate;
class DOTweenScale;
class GoalItem;
class Image;
class MissionItem;
class RectTransform;
class Template;

// The boosters, in the order of their buttons and of the player's counts.
enum class CashItem { None = -1, Hammer, Bomb, Lightning };

// The colours of a floating score, by the colour of what scored.
struct ScoreTextSettting {
  Color color = kWhite;
  Color effectColor = kBlack;

  void Describe(Fields& field);
};

// A display object that a tutorial page points at, picked by the page and an index.
struct TutorialTarget {
  int Stage = 0;
  int Page = 0;
  int Index = 0;
  Handle<SceneObject> Obj;

  void Describe(Fields& field);
};

class UI_ThreeMatch : public UI_Base {
 public:
  static inline Handle<UI_ThreeMatch> Instance;

  UI_ThreeMatch() : UI_Base(GAMESTATE::ThreeMatch) {}

  void StartUI() override;
  void EndUI() override;
  // Readies the display for a new stage, before its missions are set.
  void UI_Init();

  // Boosters (ui_three_match_boosters.cpp).

  // The pause button and the booster buttons, told apart by the pressed object's name.
  void ButtonClick(SceneObject& button);
  // Chooses a booster, changes the choice or, with None, clears it; only while the board waits for
  // a move. One of which the player has none opens the buy window instead.
  void CashItemSelect(CashItem c_item);
  // A click on the dim block: no booster and no jelly monster is chosen any more.
  void OnClickItemBlock();
  // Spends the chosen booster on the touched cell, and plays its scene before its ability. A
  // lightning takes only a coloured piece; elsewhere the touch does nothing.
  void CashItemUse(Board& board);
  // Locks, from the save.
  void CashItemInit();
  // The count, or the "+" of a booster the player has none of; nothing while it is locked.
  void CashItemUpdate(int index);
  // The booster has just been unlocked.
  void TutorialCashItemInit(int index);
  // A full jelly monster has been chosen, or is no longer.
  void JellyMon_Select(bool var);
  // A booster's scene still plays; its ability follows.
  bool IsCashItemPlaying() const;

  // The ad offer and the top banner (ui_three_match_ads.cpp).

  // Offers the button, when an ad is ready; false hides it.
  void SetAdBtn(bool bActive);
  void AdClick();
  // The ad was watched: the player is told, and the piece is placed.
  void AdReward();
  // Shows the top banner once it is ready.
  Routine Co_Banner();

  // Moves: pops the counter, which looks alarmed from five down, except in bonus time.
  void MoveCountSetting(int cnt);
  // On the move that leaves five.
  void MoveWarning();
  // Shows "+count", and ends when it has gone.
  Routine MovePlusAni(int count);
  void MovesAnimationSetting(bool useFast);

  // Score: empties the bar and places the star marks by the stage's three star scores.
  void ScoreUIInit();
  // Counts the shown score up to `score`; 0 or less resets it.
  void ScoreUpdate(int score);
  // A floating score where the board's world position `pos` shows.
  void ScoreText(int Score, Vec3 pos, ColorType type);
  // True when a banner was shown: from a combo of four on.
  bool SetComboText(int combo);

  void SetShuffling();
  void SetBonusTime();
  // Shows the clear banner for the length of its clip.
  Routine StageClearEvent();

  // Goals: the stage's label and one slot a mission.
  void MissionInit(const std::vector<MissionInfo>& listInfo);
  // The slot shows the count, sparkles and pops.
  void MissionUpdate(int index, const MissionInfo& info);
  // A copy of the goal's picture flies from `target` on the board to slot `index`, and `action`
  // runs when it lands. The `sequence`-th piece of a wave starts slower. With `scale` it first
  // swells. When its piece is taken back in flight, the flight stops, and `action` never runs.
  Routine GetMissionItemAnim(const SceneObject& target, int index, MissionKind kind, int sequence,
                             bool scale, Action action);
  // The same for an uncovered stele: its picture wiggles first, and always swells.
  Routine GetMissionItemAnim_Stele(const SceneObject& target, int index, int sequence,
                                   SteleType steletype, Action action);
  // Takes back the pieces still in flight.
  void ClearMissionItemAnim();

  void Describe(Fields& field) override;

  // Shown while a tap would skip the bonus show.
  Handle<SceneObject> m_MatchPause;
  // The board is centred between these.
  Handle<SceneObject> m_topPoint;
  Handle<SceneObject> m_bottomPoint;
  // The parent of everything pooled that the display shows.
  Handle<SceneObject> m_objPanel;
  Handle<Text> m_stageText;
  // Of each booster, in this stage, counted when its scene is over.
  std::array<int, 3> m_cashUseCnt{};
  CashItem SelectCashItem = CashItem::None;
  // The booster button pressed last.
  Handle<SceneObject> SelectCashItemObject;
  // The special piece that the next ad gives: a row, column or cross piece, a bomb or a rainbow.
  int m_adRewardItem = 0;

  const Template* PF_MissionItem = nullptr;
  const Template* PF_ScoreText = nullptr;
  const Template* PF_ComboText = nullptr;
  const Template* PF_ShufflingText = nullptr;
  const Template* PF_BonusTime = nullptr;
  const Template* PF_MoveWarning = nullptr;
  const Template* PF_Cash_Hammer = nullptr;
  const Template* PF_Cash_Bomb = nullptr;
  const Template* PF_Cash_Thunder = nullptr;

  // The booster buttons, and what each shows: its count on a badge, a "+" when there is none, its
  // icon, and the lock instead of the icon.
  std::vector<Handle<SceneObject>> m_cashItem;
  std::vector<Handle<Text>> m_cashItemLabels;
  std::vector<Handle<SceneObject>> m_cashItemPlus;
  std::vector<Handle<SceneObject>> m_cashItemImgs;
  std::vector<Handle<SceneObject>> m_cashItemCovers;
  // Dims the display while a booster or a jelly monster is chosen; a click on it cancels.
  Handle<SceneObject> m_Block;
  Handle<SceneObject> m_jellyMonText;
  Handle<Button> m_adBtn;
  std::vector<RoutineHandle> m_cashScenes;
  RoutineHandle m_banner;

  std::vector<TutorialTarget> List_Tutorial_Target;

  // The goal slots, in display order.
  std::vector<Handle<GoalItem>> m_listGoalItem;
  // The pieces in flight.
  std::vector<Handle<MissionItem>> m_loadedMissionItemTemps;

  // The score display, which carries over until the next stage's ScoreUpdate(0).
  float Start1_Score_Percent = 0;
  float Start2_Score_Percent = 0;
  float m_currentScore = 0;
  float m_updateScore = 0;
  bool m_bScoreUpdate = false;

  bool m_UseComboText = true;

 private:
  struct Flight;

  void OnCreate() override;
  void OnStart() override;
  void OnDisable() override;
  void Offer(Handlers& handler) override;

  // The block lies just above the highest booster button; hidden there, it hides nothing.
  void LowerBlock();
  // The block and the jelly-monster hint are hidden; the touch state is the caller's.
  void ClearCashItemChoice();
  void CashItemUseApply();
  Routine C0_CashItemUse(Board& board, CashItem c_item);
  // The booster's clip plays on the cell; when it stops, `ability` starts.
  Routine Co_CashScene(Board& board, const Template* scene, bool startsItself,
                       const Action& ability);
  Routine Co_Hammer_Scene(Board& board, const Action& ability);
  Routine Co_Bomb_Scene(Board& board, const Action& ability);
  Routine Co_Thunder_Scene(Board& board, const Action& ability);
  // A stage start ends the scenes of the last one.
  void StopCashScenes();
  Routine ShowAd();
  static void DrawAdRewardItem(int& item);

  void MoveWarning_Sound();
  // Places a star mark at that fraction of the bar.
  void ScoreFillAmountToPosition(float fillAmount, RectTransform& target, bool bOffset) const;
  void ShowScore(float score);
  void SetStar(SceneObject& star);
  // One of the banners that play their clip and go back to the pool by themselves.
  void ShowBanner(const Template* banner);

  // A scene with fewer slots than goals counts the others at once.
  bool HasSlot(int index) const;
  Flight TakeOff(const SceneObject& target, int index, const std::string& spriteName);
  Routine Co_Fly(Flight flight, Vec3 middle, float speed, Action action);
  // Where a point of the board's world shows on the display.
  static Vec3 DisplayPointOf(Vec3 boardPoint);

  Handle<SceneObject> m_threeMatchObject;
  Handle<Text> m_moveCountText;
  Handle<DOTweenScale> m_movesScale;
  Handle<DOTweenRotate> m_movesRotate;
  Color m_movesColor = kWhite;
  Color m_movesWarningColor = kWhite;
  Handle<SceneObject> m_movePlusAni;
  Handle<Text> m_movePlusText;

  Handle<Image> m_scoreBar;
  Handle<Text> m_scoreText;
  Handle<RectTransform> m_score1;
  Handle<RectTransform> m_score2;
  Handle<RectTransform> m_score3;
  Handle<SceneObject> m_star1;
  Handle<SceneObject> m_star2;
  Handle<SceneObject> m_star3;
  Tween m_tweenScore;
  float m_scoreStar3 = 0;

  Handle<SceneObject> m_StageClear;
  std::vector<ScoreTextSettting> m_ScoreTextSetting;
};
