// What must hold whenever a stage waits for a move with nothing left running.
#pragma once

#include <string>
#include <vector>

// One line for each thing that is wrong with the idle board: a busy flag left set, a piece away
// from its cell, a live count that disagrees with the board, a goal for layers that is still open
// with none of them left.
std::vector<std::string> FindIdleBoardFaults();
