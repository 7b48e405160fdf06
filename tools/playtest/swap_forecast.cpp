/*
 * Works out, without moving a piece, what each swap of two neighbouring cells would hit and make.
 * ForecastLegalSwaps goes over the pairs and has Forecast fill a SwapForecast for each. A
 * combination takes its hits from the pair, any other swap from the matches around its two cells,
 * and AddBlasts then follows the chain of special pieces. The matching reads pieces through
 * PieceOn, which shows the board as if the swap were done.
 */
#include "playtest/swap_forecast.h"

#include "game/board/board.h"
#include "game/match/match_manager.h"
#include "game/match/possible_moves.h"
#include "game/steps/match_shapes.h"
#include "playtest/special_pieces.h"

namespace {

// None where nothing can match.
ColorType ColorOn(const SwapForecast& swap, const Board* cell) {
  const Item* piece = cell ? swap.PieceOn(*cell) : nullptr;
  return piece && piece->Match && cell->IsPanelItemMatch() ? piece->m_Color : ColorType::None;
}

// Both cells are locked while their pieces change places, so neither joins a match of the other:
// two like pieces in a run that stands are no move.
ColorType ColorBeside(const SwapForecast& swap, const Board& cell, const Board* other) {
  const Board* partner = &cell == swap.from ? swap.to : swap.from;
  return other == partner ? ColorType::None : ColorOn(swap, other);
}

// The cell itself is not in the list, so two others make a run of three. They may lie on both
// sides, such as one to the left and one to the right. Anything shorter comes back empty.
Boards RunThrough(const SwapForecast& swap, const Board& cell, SQR_DIR first, SQR_DIR second) {
  const ColorType color = ColorOn(swap, &cell);
  Boards others;
  for (const SQR_DIR side : {first, second}) {
    for (Board* next = cell.Neighbor(side); ColorBeside(swap, cell, next) == color;
         next = next->Neighbor(side)) {
      others.push_back(next);
    }
  }
  return others.size() >= 2 ? others : Boards();
}

Boards SquareWith(const SwapForecast& swap, const Board& cell) {
  const auto fits = [&](const Board* other) {
    return ColorBeside(swap, cell, other) == ColorOn(swap, &cell);
  };
  for (Board* upright : {cell.Bottom(), cell.Top()}) {
    for (const SQR_DIR side : {SQR_DIR::RIGHT, SQR_DIR::LEFT}) {
      // The upright neighbour is tested first: off the board it has no colour and fails, so its
      // own neighbour is not asked for.
      if (fits(upright) && fits(cell.Neighbor(side)) && fits(upright->Neighbor(side))) {
        return {upright, cell.Neighbor(side), upright->Neighbor(side)};
      }
    }
  }
  return {};
}

void AddMatch(SwapForecast& swap, const Board& cell) {
  // RunThrough relies on this. Without a colour, the missing cell past the board's edge would
  // count as a match, and its loop would step on from null.
  if (ColorOn(swap, &cell) == ColorType::None) return;
  const Runs runs{cell, RunThrough(swap, cell, SQR_DIR::LEFT, SQR_DIR::RIGHT),
                  RunThrough(swap, cell, SQR_DIR::TOP, SQR_DIR::BOTTOM), SquareWith(swap, cell)};
  const auto hit = [&swap](const Boards& cells) {
    for (const Board* other : cells) swap.hits.set(other->Index());
  };
  // The first rule that fits decides alone, so the order of the table ranks the shapes.
  for (const ShapeRule& rule : ShapeRules()) {
    if (!rule.fits(runs)) continue;
    swap.hits.set(cell.Index());
    hit(runs.list_x);
    hit(runs.list_y);
    // The cells of a square are hit only when the square is what made the piece; a longer run that
    // happens to contain one leaves them.
    if (rule.makes == ItemType::Butterfly) hit(runs.list_2x2);
    if (rule.makes != ItemType::None) swap.made.push_back(rule.makes);
    return;
  }
}

// Blasts set off the special pieces that they reach. `fired` have had their turn.
void AddBlasts(SwapForecast& swap, CellSet fired) {
  // A blast may reach a cell that this pass has already gone by, so passes repeat until every hit
  // cell has fired. No cell fires twice, so two pieces that hit each other do not loop.
  while (fired != swap.hits) {
    for (const Board* cell : MatchManager::Instance->m_ListBoard) {
      if (!swap.hits[cell->Index()] || fired[cell->Index()]) continue;
      fired.set(cell->Index());
      const Item* piece = swap.PieceOn(*cell);
      if (!piece) continue;
      swap.hits |= BlastOf(piece->m_ItemType, *cell);
      swap.unseenHits += UnseenHitsOf(piece->m_ItemType);
    }
  }
}

SwapForecast Forecast(Board& from, Board& to) {
  SwapForecast swap{&from, &to, IsPossibleCombin(&from, &to)};
  CellSet fired;
  if (swap.isCombination) {
    // The pair bursts as one, so neither piece may also set off its own blast in AddBlasts.
    fired.set(from.Index()).set(to.Index());
    swap.hits = fired | BlastOfPair(*from.m_item, *to.m_item);
    swap.unseenHits = UnseenHitsOfPair(*from.m_item, *to.m_item);
  } else {
    AddMatch(swap, from);
    AddMatch(swap, to);
  }
  AddBlasts(swap, fired);
  return swap;
}

}  // namespace

const Item* SwapForecast::PieceOn(const Board& cell) const {
  return (&cell == from ? to : &cell == to ? from : &cell)->m_item;
}

std::vector<SwapForecast> ForecastLegalSwaps() {
  std::vector<SwapForecast> swaps;
  for (Board* from : MatchManager::Instance->m_ListBoard) {
    // Looking only right and down meets each pair of neighbours once.
    for (Board* to : {from->Right(), from->Bottom()}) {
      if (!to || !from->IsNowItemSwitch() || !to->IsNowItemSwitch()) continue;
      SwapForecast swap = Forecast(*from, *to);
      // A swap that hits nothing is neither a match nor a combination, and so no move.
      if (swap.hits.any()) swaps.push_back(std::move(swap));
    }
  }
  return swaps;
}
