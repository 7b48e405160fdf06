/*
 * Puts one tutorial page on the screen, piece by piece. The cut-out methods turn board cells and
 * display objects into holes in Root's space and gather List_TouchPoint on the way. ShowFinger()
 * and ShowButtons() read that list, so they have to run after both cut-out methods.
 * ShowTargetCutOuts() itself calls ShowArrow() for a target that wants one, and List_Mask collects
 * the pooled cut-outs. CurrentInfoIndex must already count the page when ShowButtons() runs, as
 * that is how the last page is told.
 */
#include "engine/render/camera.h"
#include "engine/scene/template.h"
#include "engine/text/text.h"
#include "engine/ui/image.h"
#include "game/board/board.h"
#include "game/board/ui_mask.h"
#include "game/core/game_manager.h"
#include "game/core/object_pool.h"
#include "game/core/sound_manager.h"
#include "game/data/local_text.h"
#include "game/match/match_manager.h"
#include "game/ui/hud/ui_three_match.h"
#include "game/ui/tutorial/tutorial_info.h"
#include "game/ui/tutorial/tutorial_manager.h"

namespace {

constexpr int kNextText = 91;
constexpr int kDoneText = 93;

// The talk box comes in from beyond the edge of the screen.
constexpr float kTalkBoxOffside = 700;
constexpr float kTalkBoxSlideTime = 0.15f;
// The text stands this far off the box's middle, away from the character.
constexpr float kTalkTextAside = 80;

// The finger and the arrow lie in front of the cut-outs, which hide what lies behind them.
constexpr float kPointerDepth = -10;
constexpr float kFingerSwipeTime = 1;
// The fade is inserted where the swipe ends, so one round of the finger takes 1.2 seconds.
constexpr float kFingerFadeTime = 0.2f;
constexpr float kArrowBobTime = 0.4f;
constexpr float kArrowUp = 90;
constexpr float kArrowDown = 270;

constexpr float kButtonSide = 120;

// Where a point of the board's world shows on the display.
Vec3 DisplayPointOf(Vec3 boardPoint) {
  // Screen coordinates are the common ground of the two cameras: the match camera projects the
  // point to them, and the interface camera takes them back into its own world.
  const GameManager& game = *GameManager::Instance;
  return game.m_uguiCamera->ScreenToWorld(game.m_matchCamera->WorldToScreen(boardPoint));
}

}  // namespace

void TutorialManager::ShowTalkBox(const TutorialInfo& page) {
  SceneObject& box = *TalkBox;
  // An index below 1 means a page without words: the box goes, and neither sound nor slide
  // follows.
  if (page.m_TextTableIndex < 1) {
    box.SetActive(false);
    return;
  }
  box.SetActive(true);
  SoundManager::Instance().PlayEffect("popup");
  const bool isLeft = page.CharacterPosition == TutorialCharacterPosition::Left;
  const bool isRight = page.CharacterPosition == TutorialCharacterPosition::Right;
  Char_Right->SetActive(isRight);
  Char_Left->SetActive(isLeft);
  // A slide still running from an earlier page would go on moving the box after it is placed here.
  tween::Kill(box);
  const float depth = box.LocalPosition().z;
  // Only Left starts at -700; Right and a page with no character at either side both start at 700.
  box.SetLocalPosition({isLeft ? -kTalkBoxOffside : kTalkBoxOffside, page.m_TalkBox_Hight, depth});
  const UI_ThreeMatch& display = *UI_ThreeMatch::Instance;
  // The cap is compared in world space, because the page's height is local to the box's parent.
  // The slide below moves x alone, so the cap holds.
  if (const float top = display.m_topPoint->Position().y; box.Position().y > top) {
    Vec3 place = box.Position();
    place.y = top;
    box.SetPosition(place);
  }
  tween::LocalMoveX(box, 0, kTalkBoxSlideTime).SetEase(Ease::OutSine);
  if (Text* words = LabelOf(box, "Text")) {
    words->SetText(LocalText(page.m_TextTableIndex));
    const float aside = isLeft ? kTalkTextAside : isRight ? -kTalkTextAside : 0;
    SceneObject& label = words->Object();
    label.SetLocalPosition({aside, label.LocalPosition().y, label.LocalPosition().z});
  }
}

// A cell's cut-out is the cell as the display shows it, moved and grown as the page says.
void TutorialManager::ShowBoardCutOuts(const TutorialInfo& page, std::vector<Item*>& focus) {
  const Affine& rootSpace = Root->LocalToWorld();
  const Vec3 halfCell{MatchDefine::BoardWidth / 2, MatchDefine::BoardHeight / 2, 0};
  struct CellShape {
    Vec3 corner;
    Vec2 size;
  };
  // Two opposite corners are projected, not the middle with a fixed size, so the hole follows the
  // scale at which the display shows the board.
  const auto shapeOf = [&](const Board& cell) {
    const Vec3 center = cell.Object().Position();
    const Vec3 low = rootSpace.Unmap(DisplayPointOf(center - halfCell));
    const Vec3 high = rootSpace.Unmap(DisplayPointOf(center + halfCell));
    return CellShape{{low.x, low.y, 0}, Vec2(high - low)};
  };
  const auto addTouchPoint = [&](const CellShape& shape) {
    const Vec2 middle = Vec2(shape.corner) + shape.size / 2.f;
    List_TouchPoint.emplace_back(middle, kPointerDepth);
    ++TouchedCount;
  };

  // With m_MaskAll the holes are made here. The list below then adds none and ignores addPos and
  // addSize, but still supplies touch points and focus items.
  if (page.m_MaskAll) {
    for (const Board* cell : MatchMgr->m_ListBoard) {
      if (!cell || cell->IsEmptyPanel()) continue;
      const CellShape shape = shapeOf(*cell);
      AddCutOut(shape.corner, shape.size);
    }
  }
  for (const BoardInfo& info : page.List_MaskBoard) {
    const Board* cell = MatchMgr->GetBoard(info.Cell().x, info.Cell().y);
    if (!cell) continue;
    CellShape shape = shapeOf(*cell);
    if (!page.m_MaskAll) {
      // The page counts addPos.y downwards: (10, 20) moves the hole 10 right and 20 down. The
      // corner is the lower left one, so a positive addSize grows the hole to the right and up.
      shape.corner += Vec3(info.addPos.x, -info.addPos.y, 0);
      shape.size += info.addSize;
      AddCutOut(shape.corner, shape.size);
    }
    // The order of List_MaskBoard matters: among the cells, the first touch cell is where the
    // finger starts and the second where it goes.
    if (info.touch) addTouchPoint(shape);
    if (info.focus && cell->m_item) focus.push_back(cell->m_item.Get());
  }
}

void TutorialManager::ShowTargetCutOuts(const TutorialInfo& page) {
  const UI_ThreeMatch& display = *UI_ThreeMatch::Instance;
  const Affine& rootSpace = Root->LocalToWorld();
  for (const TargetInfo& info : page.List_MaskTarget) {
    if (info.type != UIType::ThreeMatch) continue;
    const auto target = std::ranges::find_if(display.List_Tutorial_Target, [&](const auto& entry) {
      return entry.Stage == page.m_Stage && entry.Page == page.m_Page && entry.Index == info.index;
    });
    if (target == display.List_Tutorial_Target.end() || !target->Obj) continue;
    const Vec3 middle = rootSpace.Unmap(target->Obj->Position());
    // info.pos shifts the hole's middle: a target at (100, 40) with pos (0, 10) and bound (80, 60)
    // gives the corner (60, 20) and the touch point (100, 50).
    const Vec3 corner{Vec2(middle) + info.pos - info.bound / 2.f, 0};
    AddCutOut(corner, info.bound);
    // A target's point guides the finger but leaves TouchedCount alone, which counts cells.
    if (info.touch) List_TouchPoint.emplace_back(Vec2(corner) + info.bound / 2.f, kPointerDepth);
    // There is one arrow, so the last target that asks for it gets it.
    if (info.arrow) ShowArrow(corner, info.bound, page.m_ArrowBottom);
  }
}

SceneObject& TutorialManager::AddCutOut(Vec3 corner, Vec2 size) {
  SceneObject& cutOut = ObjectPool::Instance->GetObject(*PF_Mask, *Root);
  // A pooled object can come back with the scale and place of its last use, so both are set anew.
  // PF_Mask must carry a UIMask.
  cutOut.SetLocalScale(1);
  cutOut.SetLocalPosition(corner);
  UIMask& mask = *cutOut.GetComponent<UIMask>();
  mask.size = size;
  mask.Build();
  List_Mask.emplace_back(&cutOut);
  return cutOut;
}

// The arrow stands off the cut-out's top or bottom edge, points at it, and bobs towards it.
void TutorialManager::ShowArrow(Vec3 cutOutCorner, Vec2 bound, bool isBelow) {
  SceneObject& arrow = *Arrow;
  // Ends the endless bob of an earlier use, which would pull against the new one.
  tween::Kill(arrow);
  arrow.SetActive(true);
  const float side = isBelow ? -1.f : 1.f;
  const Vec2 middle = Vec2(cutOutCorner) + bound / 2.f;
  // With the gap of 50 and the bob of 20, a hole from y 100 to 160 puts the arrow at 210 when
  // above, bobbing out to 230, and at 50 when below, bobbing out to 30.
  arrow.SetLocalPosition({middle.x, middle.y + side * (bound.y / 2 + arrow_pos_y), kPointerDepth});
  arrow.SetRotation(isBelow ? kArrowUp : kArrowDown);
  tween::LocalMoveY(arrow, arrow.LocalPosition().y + side * arrow_anim_move_dis, kArrowBobTime)
      .SetEase(Ease::InOutQuad)
      .SetLoops(kEndlessLoops, LoopType::Yoyo);
}

// On one point the finger rests; from the first to the second it swipes, again and again.
void TutorialManager::ShowFinger() {
  if (List_TouchPoint.empty()) return;
  SceneObject& finger = Finger->Object();
  finger.SetActive(true);
  finger.SetLocalPosition(List_TouchPoint[0]);
  Finger->color = kWhite;
  if (List_TouchPoint.size() < 2) return;
  const Vec3 from = List_TouchPoint[0];
  const Vec3 to = List_TouchPoint[1];
  Handle<Image> image = Finger;
  Finger_Seq = tween::Sequence(finger)
                   .AppendCallback([image, from] {
                     // Each round first undoes the last one: the finger returns to its start and
                     // is opaque again after the fade.
                     if (!image) return;
                     image->Object().SetLocalPosition(from);
                     image->color = kWhite;
                   })
                   .Append(tween::LocalMove(finger, to, kFingerSwipeTime).SetEase(Ease::Linear))
                   .Insert(kFingerSwipeTime, tween::Fade(*Finger, 0, kFingerFadeTime))
                   .SetLoops(kEndlessLoops, LoopType::Restart);
}

void TutorialManager::HideFinger() {
  // The swipe loops without end, so hiding the finger has to kill it too.
  Finger_Seq.Kill();
  tween::Kill(Finger->Object());
  Finger->Object().SetActive(false);
}

void TutorialManager::SetBtnPostion(SceneObject& button, int index) {
  Vec3 place = button.LocalPosition();
  place.x = index == 0 ? kButtonSide : index == 1 ? -kButtonSide : 0;
  button.SetLocalPosition(place);
}

// A page that asks for a swap offers only Skip, unless it may not be skipped, when Next makes the
// swap; the last page offers only Next, as the way out. A page that allows neither has none, and
// a lighter background.
void TutorialManager::ShowButtons(const TutorialInfo& page) {
  const bool hasTouch = !List_TouchPoint.empty();
  const bool isLast = CurrentInfoIndex == std::ssize(List_CurrentInfo);
  const bool noSkip = page.m_DisableSkipBtn;
  const bool noNext = page.m_DisableNextBtn;
  // Before the last page it takes both flags to remove the buttons; on the last, m_DisableNextBtn
  // and a touch point.
  const bool hasNoButtons = noNext && (isLast ? hasTouch : noSkip);
  Btn_Next->SetActive(false);
  Btn_Skip->SetActive(false);
  if (hasNoButtons) {
    Bg->SetActive(false);
    Bg_Small->SetActive(true);
    return;
  }
  // An earlier page that may be skipped and has no touch point shows both, Next at 120 and Skip at
  // -120. With a touch point Skip stands alone at 0.
  const bool showsNext = isLast || noSkip || !hasTouch;
  const bool showsSkip = !isLast && !noSkip;
  Text* next = LabelOf(*Btn_Next, "Label");
  if (showsNext && next) next->SetText(LocalText(isLast ? kDoneText : kNextText));
  Btn_Next->SetActive(showsNext);
  Btn_Skip->SetActive(showsSkip);
  const bool isPair = showsNext && showsSkip;
  SetBtnPostion(*Btn_Next, isPair ? 0 : -1);
  SetBtnPostion(*Btn_Skip, isPair ? 1 : -1);
}
