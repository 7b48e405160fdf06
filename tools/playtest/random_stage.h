// Random stages that the game accepts, for playing the rules into corners that no designed stage
// reaches: every kind of piece and layer, creators and spawn points, cakes, jewel trees and steles
// placed whole, warps in pairs, belts as lines and loops, holes, drop directions of every sort, and
// missions that fit what the board holds. The same seed always gives the same stage.
#pragma once

#include <cstdint>
#include <string>

// A sketch (sketch.h) that passes the stage check.
std::string RandomSketch(uint64_t seed);
