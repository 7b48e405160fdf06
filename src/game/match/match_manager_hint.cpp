// Showing a move: its pieces pulse, and the one to move nods towards its target. The hint does so
// for a player who hesitates, the focus for the cells that a stage or its tutorial names.

#include <algorithm>

#include "engine/engine.h"
#include "engine/scene/scene_object.h"
#include "game/board/board.h"
#include "game/board/board_directions.h"
#include "game/data/stage.h"
#include "game/match/hint_finder.h"
#include "game/match/match_manager.h"

namespace {

using Pieces = std::vector<Handle<Item>>;

constexpr float kPulseScale = 1.2f;
constexpr float kPulseTime = 0.7f;
constexpr float kNodDistance = 0.1f;
// Shown pieces come before their neighbours, and the nodding one before the others.
constexpr float kPulseLift = 0.11f;
constexpr float kNodLift = 0.01f;

bool Contains(const Pieces& pieces, const Item* item) {
  return std::ranges::count(pieces, item, &Handle<Item>::Get) > 0;
}

void Lift(SceneObject& piece, float distance) {
  piece.SetPosition(piece.Position() - Vec3(0, 0, distance));
}

// A piece may still be landing, and must not pulse from a squashed shape.
void Pulse(Item& item) {
  tween::Kill(item.Object());
  item.ResetTransform();
  Lift(item.Object(), kPulseLift);
  tween::Scale(item.Object(), kPulseScale, kPulseTime).SetLoops(kEndlessLoops, LoopType::Yoyo);
}

void Nod(Item& item, SQR_DIR direction, const Pieces& shown) {
  if (Contains(shown, item.m_Board->Neighbor(direction)->m_item)) Lift(item.Object(), kNodLift);
  const Vec3 target = item.Object().LocalPosition() + WorldStep(direction) * kNodDistance;
  tween::LocalMove(item.Object(), target, kPulseTime)
      .SetEase(Ease::InOutBack)
      .SetLoops(kEndlessLoops, LoopType::Yoyo);
}

void StopShowing(Pieces& pieces) {
  for (Item* item : std::exchange(pieces, {})) {
    if (!item || item->m_Board->m_item != item) continue;
    tween::Kill(item->Object());
    item->ResetTransform();
  }
}

// The stage's favourite kind of move if there is one, and else the first that turns up.
std::optional<Hint> FindHint(const HintFinder& finder, const Boards& walk, const Stage& stage) {
  for (Board* cell : walk) {
    if (stage.hintColorType != ColorType::None && cell->m_item->m_Color != stage.hintColorType) {
      continue;
    }
    if (auto hint = finder.GetHintBoard(*cell, stage.hintItemType)) return hint;
  }
  for (Board* cell : walk) {
    if (auto hint = finder.GetHintBoardCombin(*cell)) return hint;
    if (auto hint = finder.GetBestMatch(*cell)) return hint;
  }
  return std::nullopt;
}

}  // namespace

void MatchManager::HintOffer(float time) {
  if (m_StepType != StepType::Wait || !List_HintItem.empty() || !List_FocusItem.empty()) return;
  m_HintTime += Clock::kTickSeconds;
  if (m_HintTime < time) return;
  m_HintTime = 0;

  const Boards walk = HintWalk();
  const auto hint = FindHint(HintFinder(m_HintDirList), walk, *m_CSD);
  if (!hint) return;
  for (Board* cell : hint->cells) Pulse(*List_HintItem.emplace_back(cell->m_item));
  Nod(*List_HintItem.back(), hint->direction, List_HintItem);
}

void MatchManager::HintOffer() {
  m_HintBoard = -1;
  HintInit();
  HintOffer(0);
}

// The movable pieces, backwards from a random one.
Boards MatchManager::HintWalk() {
  Boards cells;
  std::ranges::copy_if(m_ListBoard, std::back_inserter(cells), [](const Board* cell) {
    return cell->IsNowItemSwitch() && cell->IsNowItemMatch();
  });
  if (cells.empty()) return cells;

  if (m_HintBoard < 0) {
    // A hint only shows a move, so it draws on the chance of looks: how long a player waits must
    // not change the pieces that come.
    Random& random = EffectRandom();
    m_HintBoard = random.Range(0, static_cast<int>(cells.size()));
    for (size_t i = 0; i < m_HintDirList.size(); ++i) {
      SQR_DIR& first = random.Pick(m_HintDirList);
      std::swap(first, random.Pick(m_HintDirList));
    }
  }
  std::ranges::rotate(cells, cells.begin() + m_HintBoard % std::ssize(cells));
  std::ranges::reverse(cells);
  return cells;
}

void MatchManager::HintInit() {
  m_HintTime = 0;
  StopShowing(List_HintItem);
}

bool MatchManager::HintContainsItem(const Item& item) const {
  return Contains(List_HintItem, &item);
}

void MatchManager::FocusShow() {
  if (m_StepType != StepType::Wait) return;
  Boards cells;
  for (const int index : m_CSD->focus) {
    Board* cell = m_ListBoard[index];
    if (!cell->m_item || Contains(List_FocusItem, cell->m_item)) continue;
    cells.push_back(cell);
    Pulse(*List_FocusItem.emplace_back(cell->m_item));
  }
  if (cells.empty()) return;
  m_IsFocus = true;

  const HintFinder finder(m_HintDirList, cells);
  for (Board* cell : cells) {
    auto move = finder.GetBestMatch(*cell);
    if (!move) move = finder.GetHintBoardCombin(*cell);
    if (!move) continue;
    Nod(*cell->m_item, move->direction, List_FocusItem);
    break;
  }
}

void MatchManager::FocusShow(const std::vector<Item*>& items) {
  FocusInit();
  m_CSD->focus.clear();
  for (const Item* item : items) m_CSD->focus.push_back(item->m_Board->Index());
  FocusShow();
}

void MatchManager::FocusInit() {
  m_IsFocus = false;
  StopShowing(List_FocusItem);
}

bool MatchManager::FocusContainsItem(const Item& item) const {
  return Contains(List_FocusItem, &item);
}
