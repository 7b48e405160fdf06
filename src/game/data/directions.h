// Directions on the board, whose row 0 is at the top.
#pragma once

// A cell's eight neighbours.
enum class SQR_DIR { NONE, TOP, BOTTOM, LEFT, RIGHT, TOPRIGHT, TOPLEFT, BOTTOMLEFT, BOTTOMRIGHT };

// The side that a cell is fed from. List is no side: it marks the last cell of a drop chain.
enum class DROP_DIR { U, D, L, R, List };
