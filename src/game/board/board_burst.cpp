// A cell's burst: the piece goes first, then one layer takes a hit and the neighbours feel it, and
// in the end the cell is emptied or gets the special piece that the match has earned.

#include "game/board/board.h"
#include "game/board/board_directions.h"
#include "game/match/match_manager.h"

namespace {

// After a hit that counted, the cell takes no other for this long, and is busy a little longer.
constexpr float kPanelHitTime = 0.15f;
constexpr float kPanelSettleTime = 0.1f;

}  // namespace

// A delayed range burst waits outside the coroutine, so piece or layer is chosen when the wait is
// over. Any other delay is waited inside Co_Brust, with the choice made and the cell marked busy
// beforehand.
void Board::Brust(BrustOptions options) {
  if (!options.rangebrust || options.delay <= 0) {
    StartRoutine(Co_Brust(options));
    return;
  }
  // Zeroing the delay before the copy is captured sends the second call straight to Co_Brust;
  // otherwise it would be put off again and again.
  const float delay = std::exchange(options.delay, 0);
  CallAfter(delay, [this, options] { Brust(options); });
}

Routine Board::Co_Brust(BrustOptions options) {
  if (!IsNowItemBrust()) {
    IsPanelBrusting = true;
    if (options.delay > 0) co_await Seconds(options.delay);
    // PanelBrust finds no target while this flag is up, so it has to fall first.
    IsPanelBrusting = false;
    PanelBrust(nullptr);
    co_return;
  }

  BeginItemBrust();
  if (options.delay > 0) co_await Seconds(options.delay);
  // The piece can vanish during the wait. The burst is still ended, so that the flags come down,
  // but the layer is spared.
  if (!m_item) {
    EndItemBrust(options.comboscore, /*hitsPanel=*/false);
    co_return;
  }
  m_item->SetBrustSound(options.sound);
  m_item->Brust([this, combo = options.comboscore] { EndItemBrust(combo, /*hitsPanel=*/true); });
}

void Board::CombineBrust(ItemType combinetype) {
  if (IsItemBrusting || !m_item) return;
  BeginItemBrust();
  m_item->CombineBrust(combinetype,
                       [this] { EndItemBrust(/*comboscore=*/false, /*hitsPanel=*/true); });
}

void Board::AroundBrust() {
  for (const SQR_DIR side : kFourSides) {
    Board* cell = Neighbor(side);
    if (!cell) continue;
    if (cell->IsNowItemBrust() && cell->IsItemArountBrust()) {
      cell->BeginItemBrust();
      cell->m_item->Brust(
          [cell] { cell->EndItemBrust(/*comboscore=*/false, /*hitsPanel=*/false); });
    } else if (cell->IsPanelArountBrust()) {
      cell->PanelBrust(this);
    }
  }
}

// Needs a piece, whose colour it reads. The delay flag goes up before the score routine starts, as
// that routine waits only while a flag is up.
void Board::BeginItemBrust() {
  IsItemBrusting = true;
  m_ItemScoreDelay = true;
  ShowSore_Init(m_item->m_Color);
}

void Board::EndItemBrust(bool comboscore, bool hitsPanel) {
  if (m_item) m_BrustScore += m_item->GetDestoryScore(comboscore);
  // PanelBrust raises its own delay flag in the same call, before the score routine looks again
  // next frame. A piece worth 60 and a layer worth 100 thus show as one 160.
  m_ItemScoreDelay = false;
  if (hitsPanel) PanelBrust(nullptr);
  StartRoutine(Co_ItemBrustComplete());
}

Routine Board::Co_ItemBrustComplete() {
  if (m_item) {
    if (m_item->m_BrustArround && !m_item->ArountBrust) AroundBrust();

    const ColorType color = m_item->m_Color;
    const bool opensMystery = Holds(ItemType::Mystery) && m_NextItemType == ItemType::None;
    if (!opensMystery) m_item->SetVisible(false);
    co_await Seconds(m_item->m_ItemDestoryTime);

    if (opensMystery) {
      MysteryChange(color);
      IsMatchingCheck = true;
    } else {
      if (m_item) m_item->MissionApply();
      MakeNextItem(color);
    }
  }
  m_NextItemType = ItemType::None;
  MatchManager::Instance->ResumeMatching();
  IsItemBrusting = false;
}

// Any other kind is a mark of the ability that burst the cell, which replaces the piece itself.
void Board::MakeNextItem(ColorType color) {
  if (m_NextItemType == ItemType::None) {
    ItemDestroy();
  } else if (m_NextItemType == ItemType::Rainbow) {
    GenItem(ItemType::Rainbow, ColorType::None, {.score = true});
  } else if (m_NextItemType < ItemType::Rainbow) {
    GenItem(m_NextItemType, color, {.score = true});
    IsMatchingCheck = true;
  }
}

void Board::PanelBrust(Board* arroundRoot) {
  Panel* target = IsPanelBrusting ? nullptr : FindPanelToHit(arroundRoot);
  if (!target) return;

  IsPanelBrusting = true;
  m_PanelScoreDelay = true;
  ++PanelBrustingCount;
  ShowSore_Init(ColorType::None);
  // The raised count is lowered once per hit: here if the hit did not count, else at the end of
  // Co_PanelBrustComplete.
  target->Brust(arroundRoot, [this](bool counted, Panel& panel) {
    m_PanelScoreDelay = false;
    if (counted) {
      m_BrustScore += panel.DestoryScore;
      StartRoutine(Co_PanelBrustComplete(&panel));
    } else {
      IsPanelBrusting = false;
      --PanelBrustingCount;
    }
  });
}

// Goes from the top layer down. Jam is passed over, and so is a layer without ArountBrust when the
// hit comes from a neighbour. The first layer left decides alone: if it cannot be hit, nothing
// beneath it is tried.
Panel* Board::FindPanelToHit(const Board* arroundRoot) const {
  for (auto layer = m_listPanel.rbegin(); layer != m_listPanel.rend(); ++layer) {
    Panel& panel = **layer;
    if ((arroundRoot && !panel.ArountBrust) || panel.m_PanelType == PanelType::Jam) continue;
    const bool isShielded = static_cast<int>(panel.m_PanelType) > 0 && IsItemArountBrust();
    return panel.PanelBrust && panel.Defence > 0 && !isShielded ? &panel : nullptr;
  }
  return nullptr;
}

Routine Board::Co_PanelBrustComplete(Handle<Panel> panel) {
  // Read before the waits, because the layer can be hit again after 0.15 s. Should a hit at 0.2 s
  // bring Defence to 0, this routine still holds false at 0.25 s and leaves the removal to the
  // later one.
  const bool isDestroyed = panel->Defence == 0;
  if (isDestroyed) panel->SetVisible(false);
  co_await Seconds(kPanelHitTime);
  IsPanelBrusting = false;
  co_await Seconds(kPanelSettleTime);

  if (panel) {
    panel->MissionApply();
    if (isDestroyed) PanelDestroy(*panel);
  }
  IsMatchingCheck = true;
  --PanelBrustingCount;
  MatchManager::Instance->ResumeMatching();
}

// Removes the piece without hitting layers, touching neighbours or making a special piece.
void Board::Take() {
  if (IsItemBrusting || !m_item) return;
  IsItemBrusting = true;
  m_item->Take([this] { StartRoutine(Co_TakeComplete()); });
}

Routine Board::Co_TakeComplete() {
  if (m_item) {
    m_item->SetVisible(false);
    m_item->MissionApply();
    MatchManager::Instance->ScoreTextShow(m_item->GetDestoryScore(false), this, m_item->m_Color);
    co_await Seconds(m_item->m_ItemDestoryTime);
  }
  ItemDestroy();
  IsItemBrusting = false;
}

// While a score routine runs, further points join its total, and the colour of the first caller
// stays.
void Board::ShowSore_Init(ColorType color) {
  if (!m_ScoreShowing) StartRoutine(Co_ShowScore(color));
}

Routine Board::Co_ShowScore(ColorType color) {
  m_ScoreShowing = true;
  while (m_ItemScoreDelay || m_PanelScoreDelay) co_await NextFrame();
  if (m_BrustScore > 0) MatchManager::Instance->ScoreTextShow(m_BrustScore, this, color);
  m_BrustScore = 0;
  m_ScoreShowing = false;
}
