/*
 * Runs a stage's tutorial page by page. Tutorial_Start gathers the pages and Tutorial_Set shows
 * the one at CurrentInfoIndex. A swap, Next or Tutorial_End starts Co_Tutorial_End, which takes
 * the page down, waits for the match and calls Tutorial_Set again until the list runs out.
 * Tutorial_Init does the clearing: with true it removes the page from the screen, with false it
 * ends the tutorial as well. m_isPageEnding keeps a page from ending twice, and isDirty tells
 * whether an overlay is up.
 */
#include "game/ui/tutorial/tutorial_manager.h"

#include <algorithm>

#include "engine/scene/handlers.h"
#include "engine/scene/scene_fields.h"
#include "engine/scene/template.h"
#include "engine/text/text.h"
#include "engine/ui/image.h"
#include "game/board/board.h"
#include "game/board/gravity_displayer.h"
#include "game/core/game_manager.h"
#include "game/core/object_pool.h"
#include "game/core/sound_manager.h"
#include "game/data/game_data.h"
#include "game/data/local_text.h"
#include "game/match/match_manager.h"
#include "game/ui/hud/ui_three_match.h"
#include "game/ui/tutorial/tutorial_info.h"

namespace {

constexpr int kSkipText = 92;

// The talk box leaves downwards as the page ends.
constexpr float kTalkBoxGone = -1000;
constexpr float kTalkBoxLeaveTime = 0.1f;
// Longer than the talk box takes to leave, so the box is gone before the overlay is hidden.
constexpr float kPageEndTime = 0.2f;

bool IsPieceOn(const Item& piece, Vec2i cell) {
  return piece.m_Board && piece.m_Board->X == cell.x && piece.m_Board->Y == cell.y;
}

}  // namespace

void TutorialManager::Describe(Fields& field) {
  field("List_TutoInfo", List_TutoInfo);
  field("TutorialItemUnlockStage", TutorialItemUnlockStage);
  field("Root", Root);
  field("Bg", Bg);
  field("Bg_Small", Bg_Small);
  field("TalkBox", TalkBox);
  field("Char_Left", Char_Left);
  field("Char_Right", Char_Right);
  field("Finger", Finger);
  field("Arrow", Arrow);
  field("arrow_pos_y", arrow_pos_y);
  field("arrow_anim_move_dis", arrow_anim_move_dis);
  field("Btn_Next", Btn_Next);
  field("Btn_Skip", Btn_Skip);
  field("PF_Mask", PF_Mask);
  field.Require(!Root == !PF_Mask, "a tutorial with pages on screen needs its cut-out template");
  field.Require(!Root || (Bg && Bg_Small && TalkBox && Char_Left && Char_Right && Finger && Arrow &&
                          Btn_Next && Btn_Skip),
                "the tutorial's overlay needs its backgrounds, talk box, characters, finger, "
                "arrow and both buttons");
}

void TutorialManager::Offer(Handlers& handler) {
  handler("OnClick_Next", [this] { OnClick_Next(); });
  handler("OnClick_Skip", [this] { OnClick_Skip(); });
  // The dark background only keeps the pointer from the display.
  handler("OnClickBg", [] {});
}

void TutorialManager::OnCreate() {
  Instance = this;
  // Later loops over the pages dereference each one unchecked, so empty handles must go first.
  std::erase_if(List_TutoInfo, [](const Handle<TutorialInfo>& page) { return !page; });
  Vec3 place = Object().LocalPosition();
  place.z = 1;
  Object().SetLocalPosition(place);
}

bool TutorialManager::Tutorial_Start(int stage, int start_page, int end_page) {
  MatchMgr = MatchManager::Instance;
  // A page end left over from an earlier tutorial would otherwise wake up and act on the new one.
  m_pageEnd.Stop();
  m_isPageEnding = false;
  // Comes before the search for pages, so a stage without a tutorial still unlocks its items.
  ApplyItemCover(stage, /*data=*/true, /*effect=*/true);
  List_CurrentInfo.clear();
  for (const Handle<TutorialInfo>& page : List_TutoInfo) {
    // The range merely filters: the pages play in the order of List_TutoInfo, not sorted by
    // m_Page.
    if (page->m_Stage == stage && page->m_Page >= start_page && page->m_Page <= end_page) {
      List_CurrentInfo.push_back(page);
    }
  }
  if (List_CurrentInfo.empty()) {
    ApplyItemCover(stage, /*data=*/false, /*effect=*/true);
    return false;
  }
  CurrentInfoIndex = 0;
  Tutorial_Set(List_CurrentInfo);
  return true;
}

TutorialInfo* TutorialManager::GetTutorialInfo(int stage, int page) const {
  const auto found = std::ranges::find_if(List_TutoInfo, [stage, page](const auto& info) {
    return info->m_Stage == stage && info->m_Page == page;
  });
  return found == List_TutoInfo.end() ? nullptr : found->Get();
}

void TutorialManager::ApplyItemCover(int stage, bool data, bool effect) {
  GameData& save = *GameManager::Instance->m_GameData;
  UI_ThreeMatch* display = UI_ThreeMatch::Instance;
  for (int i = 0; i < std::ssize(TutorialItemUnlockStage); ++i) {
    // The index is the item and the value its stage: with {3, 7, 7}, stage 7 unlocks items 1 and
    // 2.
    if (TutorialItemUnlockStage[i] != stage) continue;
    if (data) save.gameAsset.SetItemCover(i, false);
    // The lock comes off once, though every page's end asks again.
    const bool isShownLocked = display && i < std::ssize(display->m_cashItemCovers) &&
                               display->m_cashItemCovers[i]->IsActiveSelf();
    if (effect && isShownLocked) display->TutorialCashItemInit(i);
  }
  save.SaveData();
}

void TutorialManager::Tutorial_Set(const std::vector<Handle<TutorialInfo>>& list) {
  // The list passed in is List_CurrentInfo itself, which Tutorial_Init(false) empties, so it must
  // not be read after that call.
  if (CurrentInfoIndex >= std::ssize(list)) {
    Tutorial_Init(false);
    return;
  }
  CurrentInfo = list[CurrentInfoIndex];
  const TutorialInfo& page = *CurrentInfo;
  isTutorial = true;
  m_isPageEnding = false;
  // From here on the index names the page to come, so the page's end can simply call Tutorial_Set
  // again.
  ++CurrentInfoIndex;
  Root->SetActive(true);
  ShowTalkBox(page);

  List_TouchPoint.clear();
  TouchedCount = 0;
  if (Text* skip = LabelOf(*Btn_Skip, "Label")) skip->SetText(LocalText(kSkipText));
  std::vector<Item*> focus;
  ShowBoardCutOuts(page, focus);
  ShowTargetCutOuts(page);
  ShowFinger();
  ShowButtons(page);
  if (!focus.empty()) MatchMgr->FocusShow(focus);
  // A page without colours of its own leaves those already queued in place.
  if (!page.List_Seed.empty()) Board::ListSeed = page.List_Seed;
  isDirty = true;
}

bool TutorialManager::TrySwitchingApply(const Item& A, const Item& B) const {
  if (!CurrentInfo) return false;
  const auto touches = CurrentInfo->TouchCells();
  if (touches.size() < 2) return false;
  // The order counts: with touch cells (2,3) and (3,3), A on (3,3) and B on (2,3) do not match.
  return IsPieceOn(A, touches[0]->Cell()) && IsPieceOn(B, touches[1]->Cell());
}

void TutorialManager::SwitchingApply(const Item& A, const Item& B) {
  HideFinger();
  // The page has no touches left to wait for, so a swap made now ends the whole tutorial.
  if (TouchedCount <= 0) {
    Tutorial_Init(false);
    return;
  }
  // A swap has moved the pieces by now, and a combination has not: either way they stand on the
  // page's two cells.
  const Vec2i onA = A.m_Board ? Vec2i{A.m_Board->X, A.m_Board->Y} : Vec2i{-1};
  const Vec2i onB = B.m_Board ? Vec2i{B.m_Board->X, B.m_Board->Y} : Vec2i{-1};
  for (const BoardInfo* touch : CurrentInfo->TouchCells()) {
    // Each touch cell under one of the two pieces takes 1 off. With a count of 2, both cells
    // covered give 0 and the next page may follow; a rest above 0 makes Co_Tutorial_End end the
    // tutorial.
    TouchedCount -= (touch->Cell() == onA) + (touch->Cell() == onB);
  }
  StartPageEnd(/*endsTutorial=*/false);
}

// Has no effect while a page is already ending; that end then runs its course as it was started.
void TutorialManager::Tutorial_End() {
  StartPageEnd(/*endsTutorial=*/true);
}

void TutorialManager::OnClick_Next() {
  SoundManager::Instance().PlayEffect("play_click");
  if (m_isPageEnding) return;
  // On such a page Next makes the swap for the player and leaves the page up. With fewer than two
  // pieces on the touch cells it ends the page like any other.
  if (CurrentInfo && CurrentInfo->m_DisableSkipBtn) {
    std::vector<Item*> pieces;
    for (const BoardInfo* touch : CurrentInfo->TouchCells()) {
      const Board* cell = MatchMgr->GetBoard(touch->Cell().x, touch->Cell().y);
      if (cell && cell->m_item) pieces.push_back(cell->m_item.Get());
    }
    if (pieces.size() >= 2) {
      MatchMgr->Switching(*pieces[0], *pieces[1]);
      return;
    }
  }
  StartPageEnd(/*endsTutorial=*/false);
}

void TutorialManager::OnClick_Skip() {
  SoundManager::Instance().PlayEffect("play_click");
  // Stopped first, or a pending page end would carry on after the tutorial is cleared.
  m_pageEnd.Stop();
  Tutorial_Init(false);
}

// Asked twice, as by two quick presses of Next, the page ends once.
void TutorialManager::StartPageEnd(bool endsTutorial) {
  if (m_isPageEnding) return;
  m_isPageEnding = true;
  m_pageEnd = StartRoutine(Co_Tutorial_End(endsTutorial));
}

Routine TutorialManager::Co_Tutorial_End(bool endsTutorial) {
  if (TalkBox->IsActiveSelf()) {
    tween::LocalMoveY(*TalkBox, kTalkBoxGone, kTalkBoxLeaveTime).SetEase(Ease::Linear);
  }
  co_await Seconds(kPageEndTime);
  if (endsTutorial || TouchedCount > 0) {
    Tutorial_Init(false);
    co_return;
  }
  // m_isPageEnding stays set through the wait below, so Next does nothing until Tutorial_Set shows
  // another page.
  Tutorial_Init(true);
  for (;;) {
    const StepType step = MatchMgr->m_StepType;
    if (step == StepType::Clear) {
      Tutorial_Init(false);
      co_return;
    }
    // The next page points at cells and pieces, so it appears only once the match is back at its
    // Wait step.
    if (step == StepType::Wait) {
      Tutorial_Set(List_CurrentInfo);
      co_return;
    }
    co_await NextFrame();
  }
}

void TutorialManager::Tutorial_Init(bool pageinit) {
  // Read before CurrentInfo is dropped, because ApplyItemCover needs the stage at the end.
  const int stage = CurrentInfo ? CurrentInfo->m_Stage : -1;
  if (!pageinit) {
    List_CurrentInfo.clear();
    CurrentInfo = nullptr;
    CurrentInfoIndex = 0;
    isTutorial = false;
    m_isPageEnding = false;
    if (!GravityDisplayer::UseDefaultGravity && MatchMgr) MatchMgr->ShowGravity();
  }
  // Without a page shown since the last clearing there is nothing to take down. This also spares a
  // scene that has no overlay, where Root is null.
  if (!isDirty) return;
  Root->SetActive(false);
  // Puts the two backgrounds back to their starting state for the next page.
  Bg->SetActive(true);
  Bg_Small->SetActive(false);
  Btn_Next->SetActive(false);
  Btn_Skip->SetActive(false);
  tween::Kill(*Arrow);
  Arrow->SetActive(false);
  HideFinger();
  for (const Handle<SceneObject>& cutOut : List_Mask) {
    if (cutOut) ObjectPool::Instance->Restore(*cutOut);
  }
  // Must follow the loop, or the next clearing would hand the same cut-outs to the pool again.
  List_Mask.clear();
  // Tutorial_Start has already changed the save's covers, so here just a lock still on display
  // comes off.
  ApplyItemCover(stage, /*data=*/false, /*effect=*/true);
  isDirty = false;
}

Text* TutorialManager::LabelOf(SceneObject& object, const char* name) {
  SceneObject* label = object.Find(name);
  // Null when there is no such child or it carries no text, so callers check before they write.
  return label ? label->GetComponent<Text>() : nullptr;
}
