// The score and the combo, and the special pieces that fly in as a gift.

#include <algorithm>

#include <fmt/core.h>

#include "engine/engine.h"
#include "engine/scene/scene_object.h"
#include "game/board/board.h"
#include "game/core/game_manager.h"
#include "game/core/sound_manager.h"
#include "game/effects/effect_manager.h"
#include "game/match/match_manager.h"
#include "game/ui/hud/ui_three_match.h"
#include "game/util/completion.h"
#include "game/util/numbers.h"

namespace {

// The jump, the shadow's move and both swells use this length, so they all end together; a swell
// takes 0.4 seconds out and 0.4 seconds back.
constexpr float kFlightTime = 0.8f;

bool IsOpen(const Board* cell) {
  return cell->IsPanelItemExist() && cell->IsPanelItemBrust();
}

// Grows or shrinks to `scale` half way, and is its own size again on arrival.
void InsertSwell(const Tween& flight, SceneObject& object, float scale) {
  constexpr float kHalf = kFlightTime / 2;
  flight.Insert(0, tween::Scale(object, scale, kHalf).SetEase(Ease::OutCubic))
      .Insert(kHalf, tween::Scale(object, 1, kHalf).SetEase(Ease::InCubic));
}

}  // namespace

// While MatchPause is set the points are dropped, not kept for later. The sum is a saturating one,
// so a huge score stays at the limit and doesn't wrap to a negative number. A null board still
// scores, but no number floats up from a cell.
void MatchManager::ScoreTextShow(int Score, const Board* board, ColorType color) {
  if (MatchPause) return;
  GameScore = SaturatingAdd(GameScore, Score);
  UI_ThreeMatch& display = *UI_ThreeMatch::Instance;
  if (ShowScoreText && board) display.ScoreText(Score, board->GetBoardPos(), color);
  display.ScoreUpdate(GameScore);
}

// The sound uses the count from before the increase: at ComboCnt 1 it plays "combo1" and then
// moves on to 2. Past MaxComboCnt the last sound repeats while the count itself goes on rising.
// Outside Playing the sound may still play, but nothing is counted.
void MatchManager::ComboPlus(bool sound) {
  if (sound) {
    SoundManager::Instance().PlayEffect(fmt::format("combo{}", std::min(ComboCnt, MaxComboCnt)));
  }
  if (m_MatchState == MatchState::Playing) ++ComboCnt;
}

// Closes the running combo. The count goes back to 1 before the state is checked, so a combo that
// ends outside Playing is forgotten and can't leak into the next one. A combo of 3 goes to
// SetComboText only, one of 4 is compared with the achievement as well.
void MatchManager::ComboText() {
  constexpr int kLeastReportedCombo = 4;
  const int combo = std::exchange(ComboCnt, 1);
  IsShowComboText = false;
  if (m_MatchState != MatchState::Playing) return;

  if (combo >= kLeastReportedCombo) {
    GameManager::Instance->GPGS_AchivenmentCompare(GameManager::Achivenment::Combo, combo);
  }
  IsShowComboText = UI_ThreeMatch::Instance->SetComboText(combo);
}

void MatchManager::MatchBrust(const Boards& boards) {
  constexpr float kLinePieceDelay = 0.1f;
  for (Board* cell : boards) {
    // The mark is taken off before the burst, so a cell that stands twice in the list bursts once.
    if (!std::exchange(cell->IsMatchBrust, false)) continue;
    const bool isLine = cell->Holds(ItemType::Line_X) || cell->Holds(ItemType::Line_Y) ||
                        cell->Holds(ItemType::Line_C);
    cell->Brust({.delay = isLine ? kLinePieceDelay : 0, .comboscore = true});
  }
}

void MatchManager::Continue_BonusItem(int itemCount, Action complete) {
  StartRoutine(Co_ContinueItems(itemCount, std::move(complete)));
}

// The gifts come one after another, in the order of the table: a count of 1 gives a Bomb, 2 or
// more a Bomb and then a Rainbow. With no ordinary piece to replace, a gift is skipped, yet
// `complete` is still called at the end.
Routine MatchManager::Co_ContinueItems(int itemCount, Action complete) {
  static constexpr ItemType kGifts[] = {ItemType::Bomb, ItemType::Rainbow};
  for (int i = 0; i < std::min<int>(itemCount, std::size(kGifts)); ++i) {
    if (Board* cell = GetNormalItemBoard()) co_await Co_CreateSpecailItem(*cell, kGifts[i]);
  }
  complete();
}

// `item` is an index into the table, so 0 gives Line_X and 4 gives Rainbow; other values do
// nothing. The loop runs once, or not at all if no cell is free.
void MatchManager::AdReward_Item(int item) {
  using enum ItemType;
  constexpr ItemType kRewards[] = {Line_X, Line_Y, Line_C, Bomb, Rainbow};
  if (item < 0 || item >= std::ssize(kRewards)) return;
  for (Board* cell : GetNormalItemBoards(1))
    StartRoutine(Co_CreateSpecailItem(*cell, kRewards[item]));
}

// The new piece takes the colour of the one that it replaces.
Routine MatchManager::Co_CreateSpecailItem(Board& board, ItemType type) {
  constexpr float kJumpHeight = 2;
  constexpr float kPeakScale = 2;
  constexpr float kShadowPeakScale = 0.8f;
  const Vec3 lift(0, 0, -1);
  const Vec3 target = board.GetBoardPos() + lift;
  // A type without colour must get None. For the others the old piece is read here, so the cell
  // has to hold one.
  const ColorType color = HasColor(type) ? board.m_item->m_Color : ColorType::None;
  // Claims the cell for the whole flight. GetNormalItemBoards passes over such cells, so a second
  // reward can't pick the same one.
  board.IsItemBrusting = board.IsDropAnim = true;

  Item& flyer = board.CreateItem(type, color);
  flyer.Object().SetPosition(lift);
  Item* shadow = flyer.CreateShadow();
  // Links the tween to the routine: the end of the sequence fires the callback, and the wait below
  // resumes.
  const Completion landed;
  const Tween flight = tween::Sequence(*this).OnComplete(landed.Callback());
  flight.Insert(
      0, tween::Jump(flyer.Object(), target, kJumpHeight, kFlightTime).SetEase(Ease::Linear));
  InsertSwell(flight, flyer.Object(), kPeakScale);
  if (shadow) {
    flight.Insert(0, tween::MoveXY(shadow->Object(), target, kFlightTime).SetEase(Ease::Linear));
    InsertSwell(flight, shadow->Object(), kShadowPeakScale);
  }
  co_await landed.Wait();

  if (shadow) shadow->DestoryShadow();
  // The flyer serves for the flight alone; this makes the piece that stays.
  board.GenItem(type, color, {.changed = true});
  board.IsItemBrusting = board.IsDropAnim = false;
  // Set once the new piece is in place and the claim is lifted, as the piece may complete a match
  // where it lands.
  board.IsMatchingCheck = true;
  EffectManager::Instance->ItemChangeEffect(board.GetBoardPos());
  flyer.Destroy();
  SoundManager::Instance().PlayEffect("tm");
}

Boards MatchManager::GetItemBoards(ItemType type) const {
  Boards cells = m_ListBoard;
  std::erase_if(cells, [type](const Board* cell) { return !cell->Holds(type) || !IsOpen(cell); });
  return cells;
}

Boards MatchManager::GetPanelBoards(PanelType type) const {
  Boards cells = m_ListBoard;
  std::erase_if(cells,
                [type](const Board* cell) { return !cell->GetPanel(type) || !IsOpen(cell); });
  return cells;
}

// Null if no ordinary piece is open, and then no random number is drawn.
Board* MatchManager::GetNormalItemBoard() const {
  const Boards cells = GetItemBoards(ItemType::Normal);
  return cells.empty() ? nullptr : GameRandom().Pick(cells);
}

// Draws without repeats, as a picked cell leaves the pool. Asked for 3 with 2 cells free, it
// returns 2.
Boards MatchManager::GetNormalItemBoards(int cnt) const {
  Boards cells = GetItemBoards(ItemType::Normal);
  std::erase_if(cells, [](const Board* cell) { return cell->IsDropAnim || cell->IsItemBrusting; });
  Boards picked;
  while (std::ssize(picked) < cnt && !cells.empty()) {
    picked.push_back(GameRandom().Pick(cells));
    std::erase(cells, picked.back());
  }
  return picked;
}

// Takes the first in board order, not a random one, and returns null if there is none.
Board* MatchManager::GetSpecialItem() const {
  const auto found = std::ranges::find_if(m_ListBoard, [](const Board* cell) {
    return cell->IsNowItemBrust() && cell->IsPanelItemExist() && cell->m_item->IsSpecialItem();
  });
  return found == m_ListBoard.end() ? nullptr : *found;
}
