// The pieces of a match fly together: into a hungry jelly monster if it holds one, and otherwise to
// where a special piece is being made. What flies are copies; the pieces themselves burst unseen,
// unheard and without a score.
#pragma once

#include <vector>

class Board;
using Boards = std::vector<Board*>;

// `bd` is the cell whose shape makes a special piece; null for a plain match.
void SetSpecialEffect(const Boards& cells, Board* bd);
