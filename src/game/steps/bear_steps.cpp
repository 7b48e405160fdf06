/*
 * Moves jelly bears up the board after a move and brings in new ones. BearJumpStep scans the
 * cells, swaps bears with the piece in their feeder cell and hands on to BearSpawn once no jump is
 * running. BearSpawnStep works out whether bears are due, puts them on random start cells and
 * hands on to Mission. The board's contents change at once and only the movement is left to
 * tweens, whose completions mark the cells for matching and lower the step's count.
 */
#include "game/steps/bear_steps.h"

#include <algorithm>

#include "engine/engine.h"
#include "engine/scene/scene_object.h"
#include "engine/tween/tween.h"
#include "game/board/board.h"
#include "game/core/sound_manager.h"
#include "game/data/stage.h"
#include "game/effects/effect_manager.h"
#include "game/items/jelly_bear_item.h"
#include "game/match/mission_manager.h"

namespace {

// The bear passes in front of the piece that it changes places with.
constexpr float kJumpLift = 0.3f;
constexpr float kJumpTime = 0.5f;
constexpr float kReplaceTime = 0.3f;
constexpr float kSpawnGrowTime = 0.5f;
constexpr float kMarkerHoldTime = 0.2f;

JellyBearItem* BearOf(const Board& cell) {
  return dynamic_cast<JellyBearItem*>(cell.m_item.Get());
}

// On a stage without a bear mission this is false whatever the count, so bears go on jumping and
// spawning there.
bool IsBearMissionDone(MissionManager& missions, const Stage& stage) {
  return stage.isBearMission && missions.GetMissionLeftCnt(MissionKind::Bear) <= 0;
}

// What a new bear would rather not take the place of.
bool HoldsMadePiece(const Board& cell) {
  // Relies on the order of ItemType: whatever lies from Butterfly to Rainbow counts as a made
  // piece, so a type added between them would too.
  return cell.m_item && cell.m_item->m_ItemType >= ItemType::Butterfly &&
         cell.m_item->m_ItemType <= ItemType::Rainbow;
}

}  // namespace

void BearJumpStep::Step_Init() {
  JumpCnt = 0;
  Bears.clear();
}

void BearJumpStep::Step_Play() {
  Bears.clear();
  JumpCnt = 0;
  if (IsBearMissionDone(MissionMgr, *MatchMgr.m_CSD) && JellyBearItem::m_Count > 0) {
    // Three bears give a JumpCnt of 3, which the single completion sets to 0 after 0.3 seconds
    // instead of counting down. With none found, the completion has already run and the returned 0
    // lets the step end.
    JumpCnt = ReplaceBear([this] { JumpCnt = 0; });
    return;
  }

  // A bear that has jumped into a cell later in the scan is left alone: turned plain in mid-jump,
  // it would take the jump's completion with it, and the step would wait for ever.
  const auto hasJumped = [this](Item* bear) {
    return std::ranges::find(Bears, bear, &Handle<Item>::Get) != Bears.end();
  };
  for (Board* cell : MatchMgr.m_ListBoard) {
    JellyBearItem* bear = BearOf(*cell);
    if (!bear || hasJumped(bear) || !cell->IsPanelItemDrop()) continue;
    Board* top = cell->GetDropBoard();
    // A cell without a feeder, or a warp exit, is the end of the climb. On a conveyor belt the
    // bear stays where it is instead.
    if (!top || cell->IsWarpOutBoard) {
      if (cell->GetConveyerBeltPanel()) continue;
      // Over the top: the bear has got away.
      cell->GenItem(ItemType::Normal, bear->m_Color);
      SoundManager::Instance().PlayEffect("bear_goal");
      continue;
    }
    // A swap needs a movable piece on the other side, so the bear waits a turn when its feeder is
    // empty, blocked or holds another bear.
    if (!top->m_item || !top->IsPanelItemDrop() || BearOf(*top)) continue;
    Bears.emplace_back(bear);
    // Raised before the jump starts, so that its completion has something to take back.
    ++JumpCnt;
    JellyBearJump(*cell, *top, [this] { --JumpCnt; });
  }
}

void BearJumpStep::Step_Process() {
  if (JumpCnt <= 0) MatchMgr.SetStep(StepType::BearSpawn);
}

void BearJumpStep::JellyBearJump(Board& board, Board& top, Action Complete) {
  SoundManager::Instance().PlayEffect("bear_jump");
  // Both items are held by reference because the links are overwritten next. The swap is complete
  // before anything moves, so the rest of the scan already meets the bear in its new cell.
  Item& bear = *board.m_item;
  Item& other = *top.m_item;
  top.m_item = &bear;
  bear.m_Board = &top;
  board.m_item = &other;
  other.m_Board = &board;

  SceneObject& climber = bear.Object();
  // MoveXY animates only x and y, so this shift in depth lasts through the whole jump.
  climber.SetPosition(climber.Position() - Vec3(0, 0, kJumpLift));
  tween::Sequence(climber)
      .Append(tween::MoveXY(other.Object(), Vec2(board.GetBoardPos()), kJumpTime)
                  .SetEase(Ease::InOutBack))
      .Join(tween::MoveXY(climber, Vec2(top.GetBoardPos()), kJumpTime).SetEase(Ease::InOutBack))
      .OnComplete([&board, &top, &bear, Complete = std::move(Complete)] {
        // Marked only on landing, since a marked cell makes MissionStep send play back to
        // Matching.
        board.IsMatchingCheck = top.IsMatchingCheck = true;
        bear.ResetPosition();
        bear.PlayEffect();
        if (auto* jelly = dynamic_cast<JellyBearItem*>(&bear)) jelly->PlayJump();
        Complete();
      });
}

int BearJumpStep::ReplaceBear(const Action& Complete) {
  int replaced = 0;
  // A static method has no MatchMgr, hence the instance. TimeBombStep calls this without a
  // BearJumpStep at hand.
  for (Board* cell : MatchManager::Instance->m_ListBoard) {
    const JellyBearItem* bear = BearOf(*cell);
    if (!bear) continue;
    cell->GenItem(ItemType::Normal, bear->m_Color, {.changed = true});
    EffectManager::Instance->BonusItemChangeEffect(cell->GetBoardPos());
    SoundManager::Instance().PlayEffect("bear_goal");
    ++replaced;
  }
  if (!Complete) return replaced;
  if (replaced == 0) {
    Complete();
  } else {
    MatchManager::Instance->CallAfter(kReplaceTime, Complete);
  }
  return replaced;
}

void BearSpawnStep::Step_Init() {
  SpwanCnt = 0;
  Bear_Interval = 0;
}

void BearSpawnStep::Step_Play() {
  const Stage& stage = *MatchMgr.m_CSD;
  // The increment stands last, so a move counts only while the other conditions hold. With an
  // interval of 3 and a count of 0, the third pass with room for a bear is the one that brings it.
  // While the board is full of bears, the count stands still.
  const bool isDue = !Board::ListBearStartPanel.empty() && !IsBearMissionDone(MissionMgr, stage) &&
                     JellyBearItem::m_Count < stage.Bear_MaxExist &&
                     ++Bear_Interval >= stage.Bear_Interval;
  if (!isDue) return MatchMgr.SetStep(StepType::Mission);

  Bear_Interval = 0;
  // At least one bear is wanted, even with a Bear_SpawnCnt of 0, but no more than there is room
  // for: 3 wanted with 4 of 5 present gives 1.
  const int perSpawn = stage.Bear_SpawnCnt < 2 ? 1 : stage.Bear_SpawnCnt;
  Spawn(std::min(perSpawn, stage.Bear_MaxExist - JellyBearItem::m_Count));
}

// Start cells that hold a special piece are taken only when no other is left.
void BearSpawnStep::Spawn(int count) {
  List_PanelIndex = GetStartBoards();
  bool isSecondPass = false;
  while (count > 0) {
    // When the candidates run out, the list is filled once more and special pieces may then be
    // replaced. Running out again ends the loop, so fewer bears than wanted may come.
    if (List_PanelIndex.empty()) {
      if (isSecondPass) break;
      isSecondPass = true;
      List_PanelIndex = GetStartBoards();
      if (List_PanelIndex.empty()) break;
    }
    const auto pick =
        List_PanelIndex.begin() + GameRandom().Range(0, static_cast<int>(List_PanelIndex.size()));
    Panel& marker = *Board::ListBearStartPanel[*pick];
    // Erased before the cell is tested, so a refused marker is not drawn again in this pass and
    // the loop must end.
    List_PanelIndex.erase(pick);
    Board& cell = *marker.m_Board;
    if (BearOf(cell) || (!isSecondPass && HoldsMadePiece(cell))) continue;

    Item* bear = cell.GenItem(ItemType::JellyBear, Board::TakeSeed());
    ++SpwanCnt;
    JellyBearSpawn(marker, *bear, [this] { --SpwanCnt; });
    --count;
  }
}

void BearSpawnStep::Step_Process() {
  // If Spawn found no place, the count is still 0 and the step ends on its first frame.
  if (SpwanCnt <= 0) MatchMgr.SetStep(StepType::Mission);
}

std::vector<int> BearSpawnStep::GetStartBoards() {
  std::vector<int> indexes;
  for (int i = 0; i < std::ssize(Board::ListBearStartPanel); ++i) {
    const Panel* marker = Board::ListBearStartPanel[i].Get();
    if (marker && marker->m_Board->m_item) indexes.push_back(i);
  }
  return indexes;
}

void BearSpawnStep::JellyBearSpawn(Panel& panel, Item& bear, Action Complete) {
  SoundManager::Instance().PlayEffect("bear_jump");
  panel.PlaySpriteAni(kMarkerHoldTime);
  SceneObject& body = bear.Object();
  // A tween still running on the body could otherwise go on changing it while it grows from
  // nothing.
  tween::Kill(body);
  body.SetLocalScale(0);
  Board& cell = *panel.m_Board;
  tween::Scale(body, 1, kSpawnGrowTime)
      .SetEase(Ease::OutBack)
      .OnComplete([&cell, Complete = std::move(Complete)] {
        cell.IsMatchingCheck = true;
        Complete();
      });
}
