// Steps on the grid, in cells: x runs right and y down.
#pragma once

#include <array>

#include "engine/base/math.h"
#include "game/data/directions.h"

inline constexpr std::array kFourSides = {SQR_DIR::TOP, SQR_DIR::BOTTOM, SQR_DIR::LEFT,
                                          SQR_DIR::RIGHT};
inline constexpr std::array kFourCorners = {SQR_DIR::TOPLEFT, SQR_DIR::TOPRIGHT,
                                            SQR_DIR::BOTTOMLEFT, SQR_DIR::BOTTOMRIGHT};
// The order in which the flow of pieces is followed.
inline constexpr std::array kFlowSides = {SQR_DIR::TOP, SQR_DIR::BOTTOM, SQR_DIR::RIGHT,
                                          SQR_DIR::LEFT};

inline Vec2i GridStep(SQR_DIR dir) {
  constexpr int kSteps[][2] = {{0, 0},  {0, -1},  {0, 1},  {-1, 0}, {1, 0},
                               {1, -1}, {-1, -1}, {-1, 1}, {1, 1}};
  const auto [x, y] = kSteps[static_cast<int>(dir)];
  return {x, y};
}

// The same step in the world, where y runs up.
inline Vec3 WorldStep(SQR_DIR dir) {
  const Vec2 step = GridStep(dir);
  return {step.x, -step.y, 0};
}

constexpr SQR_DIR Opposite(SQR_DIR dir) {
  using enum SQR_DIR;
  constexpr SQR_DIR kOpposites[] = {NONE,       BOTTOM,      TOP,      RIGHT,  LEFT,
                                    BOTTOMLEFT, BOTTOMRIGHT, TOPRIGHT, TOPLEFT};
  return kOpposites[static_cast<int>(dir)];
}

// Where the feeder lies.
constexpr SQR_DIR SideOf(DROP_DIR dir) {
  return dir == DROP_DIR::List ? SQR_DIR::NONE : kFourSides[static_cast<int>(dir)];
}

constexpr bool IsVertical(DROP_DIR dir) {
  return dir == DROP_DIR::U || dir == DROP_DIR::D;
}
