// Runs a stage's tutorial, page by page. A page darkens the screen but for cut-outs around chosen
// cells and display objects, lets the character say its text, shows with a finger the swap to make
// and with an arrow what to look at, and offers Next and Skip. While a page asks for a swap, no
// other swap is accepted. The pages are scene data, which the tutorial only reads.
//
// The tutorial also takes the lock off a booster for good at the stage where that booster unlocks.
//
// The pages' order and ends are in tutorial_manager.cpp, and what a page shows in
// tutorial_page.cpp.
#pragma once

#include <vector>

#include "engine/base/math.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"

class Image;
class Item;
class MatchManager;
class Template;
class Text;
class TutorialInfo;

class TutorialManager : public Component {
 public:
  static inline Handle<TutorialManager> Instance;

  // Unlocks the stage's boosters, and shows the first of its pages from `start_page` to
  // `end_page`. False when it has none.
  bool Tutorial_Start(int stage, int start_page, int end_page);
  // The next page, or the end of the tutorial when none is left.
  void Tutorial_Set(const std::vector<Handle<TutorialInfo>>& list);
  // Whether the swap of A onto B may start: only the page's own, from its first touch cell to its
  // second.
  bool TrySwitchingApply(const Item& A, const Item& B) const;
  // An accepted swap: the page ends.
  void SwitchingApply(const Item& A, const Item& B);
  // Something outside the script happened: the tutorial ends once the page has gone.
  void Tutorial_End();
  // On a page that cannot be skipped, makes the page's swap; else ends the page.
  void OnClick_Next();
  void OnClick_Skip();

  // The booster unlocks of a stage, as the start of its tutorial makes them: the look alone, or
  // the saved unlock with it.
  void SetitemCoverEffect(int stage) { ApplyItemCover(stage, false, true); }
  void SetItemCoverData(int stage) { ApplyItemCover(stage, true, true); }
  // The first page with that stage and page number, or none.
  TutorialInfo* GetTutorialInfo(int stage, int page) const;

  void Describe(Fields& field) override;

  // Every page of every stage.
  std::vector<Handle<TutorialInfo>> List_TutoInfo;
  // Entry i is the stage at which booster i unlocks.
  std::vector<int> TutorialItemUnlockStage;
  bool isTutorial = false;

  std::vector<Handle<TutorialInfo>> List_CurrentInfo;
  Handle<TutorialInfo> CurrentInfo;
  // Pages shown so far.
  int CurrentInfoIndex = 0;
  // Touch cells of the page not yet swapped.
  int TouchedCount = 0;
  // Page objects are on the screen.
  bool isDirty = false;
  Handle<MatchManager> MatchMgr;

  Handle<SceneObject> Root;
  Handle<SceneObject> Bg;
  Handle<SceneObject> Bg_Small;
  Handle<SceneObject> TalkBox;
  Handle<SceneObject> Char_Left;
  Handle<SceneObject> Char_Right;
  Handle<Image> Finger;
  Tween Finger_Seq;
  Handle<SceneObject> Arrow;
  // The gap between the arrow and its target, and how far it bobs.
  float arrow_pos_y = 50;
  float arrow_anim_move_dis = 20;
  Handle<SceneObject> Btn_Next;
  Handle<SceneObject> Btn_Skip;
  const Template* PF_Mask = nullptr;
  std::vector<Handle<SceneObject>> List_Mask;
  // Where the finger goes, in Root's space.
  std::vector<Vec3> List_TouchPoint;

 private:
  void OnCreate() override;
  void Offer(Handlers& handler) override;

  // Clears the page; without `pageinit`, the tutorial ends too.
  void Tutorial_Init(bool pageinit);
  void ApplyItemCover(int stage, bool data, bool effect);
  // Index 0 is the right of the pair, 1 the left, and -1 the middle.
  static void SetBtnPostion(SceneObject& button, int index);
  // The text of the child `name`, if it has one.
  static Text* LabelOf(SceneObject& object, const char* name);

  void ShowTalkBox(const TutorialInfo& page);
  void ShowBoardCutOuts(const TutorialInfo& page, std::vector<Item*>& focus);
  void ShowTargetCutOuts(const TutorialInfo& page);
  void ShowArrow(Vec3 cutOutCorner, Vec2 bound, bool isBelow);
  void ShowFinger();
  void HideFinger();
  void ShowButtons(const TutorialInfo& page);
  // A cut-out of that size whose lower left corner lies at `corner` in Root's space.
  SceneObject& AddCutOut(Vec3 corner, Vec2 size);
  // The page goes; then the next one comes once the board waits for a move, unless the page's swap
  // was not made or `endsTutorial` says so.
  Routine Co_Tutorial_End(bool endsTutorial);
  void StartPageEnd(bool endsTutorial);

  RoutineHandle m_pageEnd;
  // The page is on its way out: it ends once, however often it is asked to.
  bool m_isPageEnding = false;
};
