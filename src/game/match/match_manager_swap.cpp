// The move: two pieces slide past each other, and then combine, match, or slide back.

#include "engine/scene/scene_object.h"
#include "game/board/board.h"
#include "game/core/sound_manager.h"
#include "game/items/item_manager.h"
#include "game/match/match_manager.h"
#include "game/match/mission_manager.h"
#include "game/steps/base_step.h"
#include "game/ui/tutorial/tutorial_manager.h"

namespace {

// Sliding pieces are lifted off the board. One passes in front and swells; the other passes behind
// and shrinks.
constexpr float kLift = 1;
constexpr float kPassingDepth = 0.2f;
constexpr float kSwell = 0.5f;

constexpr float kStartSpeed = 5;
constexpr float kForwardHaste = 1;
constexpr float kReturnHaste = 2;

// Even while the board waits, a cell may be claimed by a gift that is flying in.
bool CanSlide(const Item& piece) {
  return piece.m_Board->IsNowItemSwitch() && piece.m_Board->IsAtRest();
}

// On the field, which moves when the window is resized.
Vec3 LiftedPlace(const Item& piece) {
  return piece.m_Board->Object().LocalPosition() - Vec3(0, 0, kLift);
}

// `side` is 1 for the piece in front and -1 for the one behind.
void PlaceOnSlide(Item& piece, Vec3 from, Vec3 to, float progress, float side) {
  piece.Object().SetLocalPosition(glm::mix(from - Vec3(0, 0, side * kPassingDepth), to, progress));
  piece.Object().SetLocalScale(1 + side * kSwell * (1 - std::abs(2 * progress - 1)));
}

// `front` goes from one place to the other, and `behind`, if there is one, the opposite way.
Routine Co_Slide(Item& front, Item* behind, Vec3 from, Vec3 to, float haste) {
  const double startTime = Clock::Now();
  float speed = kStartSpeed;
  for (float distCovered = 0; distCovered < 1;) {
    const auto elapsed = static_cast<float>(Clock::Now() - startTime);
    speed += elapsed * haste;
    distCovered = std::min(elapsed * speed, 1.f);
    PlaceOnSlide(front, from, to, distCovered, 1);
    if (behind) PlaceOnSlide(*behind, to, from, distCovered, -1);
    co_await EndOfFrame();
  }
}

}  // namespace

void MatchManager::Switching(Item& A, Item& B) {
  TutorialManager& tutorial = *TutorialManager::Instance;
  if (isSwitching || (tutorial.isTutorial && !tutorial.TrySwitchingApply(A, B))) return;
  if (CanSlide(A) && CanSlide(B)) StartRoutine(Co_Switching(A, B));
}

// Both cells are locked throughout, so neither piece can go anywhere.
Routine MatchManager::Co_Switching(Item& A, Item& B) {
  isSwitching = true;
  Item::Swap_A = &A;
  Item::Swap_B = &B;
  if (FocusContainsItem(A) || FocusContainsItem(B)) FocusInit();
  HintInit();
  SoundManager::Instance().PlayEffect("blockchange");
  A.Lock(/*bDropAnim=*/true);
  B.Lock(/*bDropAnim=*/true);

  if (A.CheckCombine(B.m_ItemType) || B.CheckCombine(A.m_ItemType)) {
    co_await Co_Combine(A, B);
  } else {
    co_await Co_Swap(A, B);
  }
  isSwitching = false;
}

Routine MatchManager::Co_Combine(Item& A, Item& B) {
  const Vec3 StartPos_A = LiftedPlace(A);
  const Vec3 StartPos_B = LiftedPlace(B);
  B.Object().SetLocalPosition(StartPos_B + Vec3(0, 0, kPassingDepth));
  co_await Co_Slide(A, nullptr, StartPos_A, StartPos_B, kForwardHaste);

  // A jelly monster or a food outlives the combination.
  if (!A.m_Brust) {
    SoundManager::Instance().PlayEffect("popup");
    co_await Co_Slide(A, nullptr, StartPos_B, StartPos_A, kReturnHaste);
    A.ResetTransform();
  }
  if (!B.m_Brust) B.ResetTransform();
  A.Unlock(/*bDropAnim=*/true);
  B.Unlock(/*bDropAnim=*/true);

  if (A.CheckCombine(B.m_ItemType)) {
    A.m_Board->CombineBrust(B.m_ItemType);
  } else {
    B.m_Board->CombineBrust(A.m_ItemType);
  }
  A.m_BrustEffect = A.m_BrustArround = false;
  AcceptMove(A, B, /*isCombination=*/true);
}

Routine MatchManager::Co_Swap(Item& A, Item& B) {
  Board& cellA = *A.m_Board;
  Board& cellB = *B.m_Board;
  const Vec3 StartPos_A = LiftedPlace(A);
  const Vec3 StartPos_B = LiftedPlace(B);

  std::swap(cellA.m_item, cellB.m_item);
  const bool makesMatch = !cellA.FindMatchesAround().empty() || !cellB.FindMatchesAround().empty();
  co_await Co_Slide(A, &B, StartPos_A, StartPos_B, kForwardHaste);

  if (makesMatch) {
    std::swap(A.m_Board, B.m_Board);
    cellA.IsMatchingCheck = cellB.IsMatchingCheck = true;
  } else {
    SoundManager::Instance().PlayEffect("popup");
    std::swap(cellA.m_item, cellB.m_item);
    co_await Co_Slide(A, &B, StartPos_B, StartPos_A, kReturnHaste);
  }
  for (Item* piece : {&A, &B}) {
    piece->ResetTransform();
    piece->Unlock(/*bDropAnim=*/true);
  }
  if (makesMatch) AcceptMove(A, B, /*isCombination=*/false);
}

void MatchManager::AcceptMove(Item& A, Item& B, bool isCombination) {
  MissionManager::Instance->MoveLimitApply();
  MissionManager::Instance->MissionInterval();
  ItemManager::Instance->IntervalApply();
  SwitchingApply.Emit();
  if (TutorialManager::Instance->isTutorial) TutorialManager::Instance->SwitchingApply(A, B);

  BaseStep::isItemStep = true;
  if (isCombination) ComboPlus(/*sound=*/false);
  SetStep(StepType::Matching);
  m_HintBoard = -1;
}
