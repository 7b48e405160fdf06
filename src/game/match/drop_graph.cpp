/*
 * Walks the flow between cells to find where its chains begin and end. The belt links and the
 * arrow heads come from plain scans, while the refill's cells come from the stage's marks or,
 * without any, from following each chain down from its head. The directions, feeders, warps and
 * fixed panels are read from the cells as they stand, so they have to be set before these
 * functions run.
 */
#include "game/match/drop_graph.h"

#include <algorithm>
#include <bitset>

#include "game/board/board.h"
#include "game/board/board_directions.h"
#include "game/panels/conveyer_belt_panel.h"

namespace {

using Visited = std::bitset<MatchDefine::CellCount>;

// Whether the chain through `cell` goes on into its neighbour, which has a single direction.
bool LeadsInto(const Board& cell, const Board& next) {
  const bool keepsDirection = next.DropDir() == cell.DropDir();
  // Drop() names the cell that feeds `next`, so the link is tested from the receiving side. A side
  // step into a warp exit then has to keep the direction, and one out of a warp entrance has to
  // change it.
  if (next.Drop() != &cell) return false;
  if (next.IsWarpOutBoard && !keepsDirection) return false;
  return !(cell.IsWarpInBoard && keepsDirection);
}

// Follows the flow from an open cell, and appends where its chains end. A cell may be appended more
// than once.
void FindListDropBoards(Board& cell, Visited& visited, Boards& ends) {
  if (visited[cell.Index()]) return;
  visited.set(cell.Index());

  const size_t endsBefore = ends.size();
  for (const SQR_DIR side : kFlowSides) {
    Board* next = cell.Neighbor(side);
    if (!next || next->IsPanelFixed()) continue;
    if (next->HasSeveralDropDirs()) {
      // The walk does not enter a cell with several directions, so a chain that flows into one
      // ends here.
      if (std::ranges::count(next->m_PossibleDropDirs, cell.DropDir()) > 0) ends.push_back(&cell);
    } else if (LeadsInto(cell, *next)) {
      if (next->IsWarpOutBoard) ends.push_back(&cell);
      FindListDropBoards(*next, visited, ends);
    }
  }
  if (Board* exit = cell.m_warpOutBoard; exit && !exit->IsPanelFixed()) {
    ends.push_back(&cell);
    FindListDropBoards(*exit, visited, ends);
  }
  // Nothing further on added an end, so the chain stops here. This also gives an end to a chain
  // that runs back into a visited cell.
  if (ends.size() == endsBefore) ends.push_back(&cell);
}

bool HeadsChain(const Board& cell) {
  const Board* feeder = cell.Drop();
  return !feeder || feeder->IsPanelFixed() || feeder->HasSeveralDropDirs();
}

}  // namespace

void ConveyerBeltAddSetting() {
  for (ConveyerBeltPanel* start : Board::ListConveyerBeltPanel) {
    if (start->m_ConveyerBeltInfo.Type != ConveyerBeltType::Start) continue;
    for (const ConveyerBeltPanel* end : Board::ListConveyerBeltPanel) {
      const ConveyerBeltInfo& info = end->m_ConveyerBeltInfo;
      if (info.Type == ConveyerBeltType::End &&
          info.WaropIndex == start->m_ConveyerBeltInfo.WaropIndex) {
        start->m_EndBoard = end->m_Board;
      }
    }
  }
}

Boards GetBoardDropStartSetting(const Boards& cells) {
  Boards starts;
  std::ranges::copy_if(cells, std::back_inserter(starts), &Board::IsListDrop);
  if (!starts.empty()) return starts;

  for (Board* cell : cells) {
    if (cell->IsPanelFixed()) continue;
    if (cell->HasSeveralDropDirs()) starts.push_back(cell);
    if (!HeadsChain(*cell)) continue;

    // Fresh for each head, so a chain that joins an earlier one is still followed to its end; the
    // check below drops the repeats.
    Visited visited;
    Boards ends;
    FindListDropBoards(*cell, visited, ends);
    for (Board* end : ends) {
      if (std::ranges::count(starts, end) == 0) starts.push_back(end);
    }
  }
  return starts;
}

Boards GetGravitySetting(const Boards& cells) {
  Boards heads;
  std::ranges::copy_if(cells, std::back_inserter(heads), [](const Board* cell) {
    // A cell without feeders passes too, as all_of holds for an empty list.
    return std::ranges::all_of(
        cell->Drops(), [](const Board* feeder) { return !feeder || feeder->IsCreatorEmpty; });
  });
  return heads;
}
