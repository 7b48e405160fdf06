// The booster buttons of the stage screen: choosing one, spending it on a cell, and the dim block
// that shows what is chosen.

#include <algorithm>

#include "engine/animation/animator.h"
#include "engine/scene/template.h"
#include "engine/text/text.h"
#include "engine/ui/button.h"
#include "game/abilities/ability_manager.h"
#include "game/board/board.h"
#include "game/core/game_manager.h"
#include "game/core/object_pool.h"
#include "game/core/player_asset_manager.h"
#include "game/core/sound_manager.h"
#include "game/data/game_data.h"
#include "game/items/jelly_mon.h"
#include "game/match/match_manager.h"
#include "game/ui/hud/ui_three_match.h"
#include "game/ui/windows/item_buy_window.h"
#include "game/ui/windows/window_manager.h"

namespace {

constexpr const char* kPauseButton = "Pause";
// A name's place in this list is cast to CashItem in ButtonClick, so the order must follow the
// enum's values. The same number later picks the button, the owned count and the use counter.
constexpr const char* kBoosterButtons[] = {"C_Item1", "C_Item2", "C_Item3"};

bool IsWaitStep() {
  return MatchManager::Instance->m_StepType == StepType::Wait;
}

// The badge swells and settles back.
void Pop(SceneObject& badge) {
  constexpr float kSwollen = 1.3f;
  constexpr float kSwellTime = 0.3f;
  constexpr float kSettleTime = 0.2f;
  // A pop still running would go on writing the scale, so it is ended before the badge returns to
  // 1 and starts again.
  tween::Kill(badge);
  badge.SetLocalScale(1);
  tween::Sequence(badge)
      .Append(tween::Scale(badge, kSwollen, kSwellTime).SetEase(Ease::OutBack))
      .Append(tween::Scale(badge, 1, kSettleTime).SetEase(Ease::InBack));
}

// Just above `below` among their siblings.
void PlaceAbove(SceneObject& moved, const SceneObject& below) {
  // Taking `moved` out from under `below` shifts `below` down by one. From 2 to above 5, the
  // target is 5, since `below` drops to 4; from 7 to above 5, nothing below shifts and the target
  // is 6.
  const int belowIndex = below.SiblingIndex();
  const bool isUnder = moved.SiblingIndex() < belowIndex;
  moved.SetSiblingIndex(isUnder ? belowIndex : belowIndex + 1);
}

}  // namespace

void UI_ThreeMatch::ButtonClick(SceneObject& button) {
  if (button.Name() == kPauseButton) {
    const MatchManager& match = *MatchManager::Instance;
    if (IsWaitStep() && !match.isSwitching) WindowManager::Instance->Open(WindowIds::pause_window);
    return;
  }
  const auto* pressed = std::ranges::find(kBoosterButtons, button.Name());
  if (pressed == std::end(kBoosterButtons)) return;
  const auto booster = static_cast<CashItem>(pressed - std::begin(kBoosterButtons));
  SelectCashItemObject = &button;
  // Pressing the booster that is already chosen passes None, so a second press calls the choice
  // off.
  CashItemSelect(SelectCashItem == booster ? CashItem::None : booster);
}

// Acts in the wait step alone. A booster the player owns becomes the choice and switches touches
// to spending it; None drops the choice and gives touches back to switching.
void UI_ThreeMatch::CashItemSelect(CashItem c_item) {
  if (!IsWaitStep() || c_item == SelectCashItem) return;
  MatchManager& match = *MatchManager::Instance;
  if (c_item == CashItem::None) {
    ClearCashItemChoice();
    match.SetTouchState(TouchState::Switching);
    return;
  }
  const int index = static_cast<int>(c_item);
  // With none left, the purchase window is offered instead, and an earlier choice of another
  // booster stays as it was.
  if (PlayerAssetManager::Instance().GetItemCount(index) <= 0) {
    if (auto* window = WindowManager::Instance->Open<ItemBuyWindow>(WindowIds::item_buy_window)) {
      window->SetItem(index);
    }
    return;
  }
  SelectCashItem = c_item;
  SoundManager::Instance().PlayEffect("booster_pick");
  // A booster chosen in place of another leaves that one under the block.
  LowerBlock();
  // The block now lies over all the buttons, and raising the chosen one leaves it alone above the
  // dimming. With buttons at 3, 4 and 5 and the block at 6, choosing the first gives it 6 and the
  // block 5.
  PlaceAbove(*m_cashItem[index], *m_Block);
  m_Block->SetActive(true);
  match.SetTouchState(TouchState::CashItemUse);
  m_jellyMonText->SetActive(false);
}

// Leaves the touch state alone, so a caller that ends the choice must set it.
void UI_ThreeMatch::ClearCashItemChoice() {
  SelectCashItem = CashItem::None;
  LowerBlock();
  m_Block->SetActive(false);
  m_jellyMonText->SetActive(false);
}

void UI_ThreeMatch::LowerBlock() {
  // Raising a chosen button changes the order among the buttons, so the highest is looked up each
  // time. The list must not be empty, as std::ranges::max has no answer for an empty range.
  const auto highest = std::ranges::max(
      m_cashItem, {}, [](const Handle<SceneObject>& button) { return button->SiblingIndex(); });
  PlaceAbove(*m_Block, *highest);
}

// The jelly monster's hint goes with the block, or it would stay over the tray.
void UI_ThreeMatch::OnClickItemBlock() {
  // Boosters and the jelly monster's choice share this one block, so a tap on it drops both.
  // Unlike CashItemSelect, it does not ask for the wait step.
  LowerBlock();
  m_Block->SetActive(false);
  m_jellyMonText->SetActive(false);
  SelectCashItem = CashItem::None;
  JellyMon::m_BrustJellyMon = nullptr;
  MatchManager::Instance->SetTouchState(TouchState::Switching);
}

void UI_ThreeMatch::JellyMon_Select(bool var) {
  // No button is raised afterwards, so while a jelly monster is being chosen all the boosters stay
  // under the block.
  LowerBlock();
  m_Block->SetActive(var);
  m_jellyMonText->SetActive(var);
}

void UI_ThreeMatch::CashItemInit() {
  const GameData& save = *GameManager::Instance->m_GameData;
  for (size_t i = 0; i < m_cashItem.size(); ++i) {
    const bool isLocked = save.gameAsset.CashItemCover[i];
    // CashItemUpdate reads the lock from this cover rather than from the save, so the covers must
    // be set before the counts are refreshed.
    m_cashItemCovers[i]->SetActive(isLocked);
    m_cashItemImgs[i]->SetActive(!isLocked);
    // A locked booster cannot be pressed.
    m_cashItem[i]->GetComponent<Button>()->interactable = !isLocked;
  }
}

// Ends in one of three states: a locked booster shows neither badge, an owned one shows its count,
// and one with none left shows the plus.
void UI_ThreeMatch::CashItemUpdate(int index) {
  if (index < 0 || index >= std::ssize(m_cashItem)) return;
  Text& label = *m_cashItemLabels[index];
  SceneObject& countBadge = *label.Object().Parent();
  SceneObject& plus = *m_cashItemPlus[index];
  countBadge.SetActive(false);
  plus.SetActive(false);
  if (m_cashItemCovers[index]->IsActiveSelf()) return;

  const int count = PlayerAssetManager::Instance().GetItemCount(index);
  if (count <= 0) {
    plus.SetActive(true);
    Pop(plus);
    return;
  }
  countBadge.SetActive(true);
  const std::string shown = std::to_string(count);
  // The badge swells only when the number differs from the one in the label, so a refresh from 3
  // to 3 stays still while 3 to 2 pops.
  if (label.GetText() == shown) return;
  label.SetText(shown);
  Pop(countBadge);
}

// The lock shakes and pops off, and the booster's picture bounces in after it.
void UI_ThreeMatch::TutorialCashItemInit(int index) {
  constexpr float kShakeTime = 0.35f;
  constexpr float kShakeStrength = 6;
  constexpr float kSwollen = 1.35f;
  constexpr float kSwellTime = 0.12f;
  constexpr float kVanishTime = 0.15f;
  constexpr float kBounceTime = 0.45f;
  // The picture starts at 0.35 + 0.12 = 0.47 seconds, just as the lock begins to shrink; the lock
  // is gone at 0.62 and the picture settles at 0.92.
  constexpr float kBounceDelay = kShakeTime + kSwellTime;
  if (index < 0 || index >= std::ssize(m_cashItem)) return;
  // Has to come before the CashItemUpdate at the end, which would otherwise take the booster for
  // locked and show no count.
  m_cashItemCovers[index]->SetActive(false);
  m_cashItem[index]->GetComponent<Button>()->interactable = true;
  SoundManager::Instance().PlayEffect("booster_unlock");

  SceneObject& icon = *m_cashItemImgs[index];
  icon.SetActive(true);
  tween::Kill(icon);
  // Scale 0 keeps the active picture out of sight until its delay has passed.
  icon.SetLocalScale(0);
  tween::Scale(icon, 1, kBounceTime).SetEase(Ease::OutBack).SetDelay(kBounceDelay);
  if (SceneObject* lock = m_cashItem[index]->Find("Unlock")) {
    lock->SetActive(true);
    lock->SetLocalScale(1);
    tween::Kill(*lock);
    tween::Sequence(*lock)
        .Append(tween::Shake(*lock, kShakeStrength, kShakeTime))
        .Append(tween::Scale(*lock, kSwollen, kSwellTime).SetEase(Ease::OutQuad))
        .Append(tween::Scale(*lock, 0, kVanishTime).SetEase(Ease::InBack))
        .OnComplete([lock = Handle<SceneObject>(lock)] {
          // The handle is tested because the lock may be gone by the time the sequence ends.
          if (lock) lock->SetActive(false);
        });
  }
  CashItemUpdate(index);
}

void UI_ThreeMatch::CashItemUse(Board& board) {
  if (SelectCashItem == CashItem::None) return;
  const bool isColoured = board.IsItemExist() && board.m_item->m_Color != ColorType::None;
  // Lightning needs a cell with a coloured item. On any other cell the tap is ignored, and the
  // booster stays chosen and unspent.
  if (SelectCashItem == CashItem::Lightning && !isColoured) return;
  MatchManager& match = *MatchManager::Instance;
  match.FocusInit();
  match.HintInit();
  // The scene gets its own copy of the choice, which CashItemUseApply clears right after.
  m_cashScenes.push_back(StartRoutine(C0_CashItemUse(board, SelectCashItem)));
  CashItemUseApply();
}

// Spends the item as the scene starts, not when it ends. A booster must be chosen, since its value
// serves as the index.
void UI_ThreeMatch::CashItemUseApply() {
  const int index = static_cast<int>(SelectCashItem);
  PlayerAssetManager::Instance().SubItem(index, 1);
  CashItemUpdate(index);
  CashItemSelect(CashItem::None);
}

bool UI_ThreeMatch::IsCashItemPlaying() const {
  // A finished scene's handle can linger in the list until a later sweep, so each one is asked
  // instead of testing whether the list is empty.
  return std::ranges::any_of(m_cashScenes, &RoutineHandle::IsRunning);
}

void UI_ThreeMatch::StopCashScenes() {
  // A scene stopped before its clip ends does not start its ability, and its use is not counted.
  for (RoutineHandle& scene : m_cashScenes) scene.Stop();
  m_cashScenes.clear();
}

Routine UI_ThreeMatch::C0_CashItemUse(Board& board, CashItem c_item) {
  // The ability runs where the board's other abilities do, so that a stage start ends it too.
  Handle<Board> cell = &board;
  const auto ability = [cell](Routine (AbilityManager::*booster)(Board&, Action)) {
    return [cell, booster] {
      AbilityManager& abilities = *AbilityManager::Instance;
      // The handle is checked when the clip has ended, as the cell may have gone in the meantime.
      if (cell) abilities.StartRoutine((abilities.*booster)(*cell, [] {}));
    };
  };
  switch (c_item) {
    case CashItem::Hammer: {
      // The scene takes the action by reference, and this local lives in the coroutine's frame
      // until the awaited scene is over.
      Action start = ability(&AbilityManager::Hammer);
      co_await Co_Hammer_Scene(board, start);
      break;
    }
    case CashItem::Bomb: {
      Action start = ability(&AbilityManager::CrossBomb);
      co_await Co_Bomb_Scene(board, start);
      break;
    }
    case CashItem::Lightning: {
      Action start = ability(&AbilityManager::ColorThunder);
      co_await Co_Thunder_Scene(board, start);
      break;
    }
    case CashItem::None: co_return;
  }
  // Reached once the scene has ended; None has returned above, so it does not serve as an index.
  ++m_cashUseCnt[static_cast<int>(c_item)];
  std::erase_if(m_cashScenes, [](const RoutineHandle& scene) { return !scene.IsRunning(); });
}

// Plays the clip over the cell and starts the ability when it stops. With no template, or no
// animator on it, the ability starts without waiting. The board is read only before the first
// wait.
Routine UI_ThreeMatch::Co_CashScene(Board& board, const Template* scene, bool startsItself,
                                    const Action& ability) {
  if (!scene) {
    ability();
    co_return;
  }
  Handle<SceneObject> shown = &ObjectPool::Instance->GetObject(*scene, *m_objPanel);
  shown->SetLocalScale(1);
  shown->SetPosition(DisplayPointOf(board.GetBoardPos()));
  Handle<Animator> clip = shown->GetComponent<Animator>();
  if (clip && startsItself) clip->Restart();
  while (clip && clip->IsPlaying()) co_await NextFrame();
  ability();
  if (shown) ObjectPool::Instance->Restore(*shown);
}

Routine UI_ThreeMatch::Co_Hammer_Scene(Board& board, const Action& ability) {
  co_await Co_CashScene(board, PF_Cash_Hammer, /*startsItself=*/true, ability);
  // Holds the scene open one frame past the start of the ability, so IsCashItemPlaying still
  // answers true during it.
  co_await NextFrame();
}

Routine UI_ThreeMatch::Co_Bomb_Scene(Board& board, const Action& ability) {
  co_await Co_CashScene(board, PF_Cash_Bomb, /*startsItself=*/true, ability);
}

// Its template plays the clip as it is taken from the pool.
Routine UI_ThreeMatch::Co_Thunder_Scene(Board& board, const Action& ability) {
  co_await Co_CashScene(board, PF_Cash_Thunder, /*startsItself=*/false, ability);
}
