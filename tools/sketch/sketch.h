// A stage as a picture, for tests and for drafting:
//
//   _  R   G-  B+ice2  _          # Rows of up to nine cells: see cell_token.h.
//   .  .   .   bread3  .+wafer    # Whatever the picture leaves out is a hole.
//   moves 12
//   mission Wafer
//
// Any line that opens with one of these words is a setting, and may stand anywhere:
//
//   moves 12                  30 unless given.
//   colors RGB                All six unless given.
//   stars 500 900 1400        1000 2000 3000 unless given.
//   mission Red 20            A MissionKind, and a count unless the game counts the board itself.
//                             Switches its family on. A sketch that has no such line asks for 999
//                             of its first colour, so that play goes on; `mission none` asks
//                             nothing.
//   focus 0,1 1,1 2,0         Cells, as x,y.
//   spawn Spiral max=3        default, food, Bear, Spiral, Donut, TimeBomb, Mystery, Chameleon or
//                             Key, then any of min=0 max=81 every=1 count=1 columns=012345678
//                             rows=012345678 (these values unless given). Only default pieces spawn
//                             without such a line; `spawn default columns=` stops them too.
//   TimeBomb_FirstCount 5     Any other key of a stage file, with a name or a JSON value.
//   drops                     The rows below are a second grid, of the ways that pieces move into
//                             each cell: v ^ < >, several together, and ! for the last cell of a
//                             chain. Cells left out have v.
#pragma once

#include <string>
#include <string_view>

#include "game/data/stage.h"
#include "sketch/cell_token.h"

// The stage has passed CheckStage. A DataError names `name` and the line, or the field.
Stage SketchStage(std::string_view text, const std::string& name = "sketch");
