/*
 * Turns a belt cell's two sides into a segment, a rotation and an optional end marker, and tells
 * how two cells lie to each other. The turns, the steps from side to side and the index into
 * kMarkers all depend on the sides being numbered clockwise from Left, 0.
 */
#include "game/editor/belt_look.h"

#include <cstdlib>

#include "game/core/match_define.h"

namespace {

constexpr float kQuarterTurn = 90;
constexpr int kSides = 4;

struct Marker {
  Vec2 position;
  float rotationZ;
};

// By side: Left, Top, Right, Bottom. Each lies 10 inside the middle of its edge.
constexpr Marker kMarkers[kSides] = {
    {{10, -40}, 90}, {{40, -10}, 0}, {{70, -40}, 90}, {{40, -70}, 0}};

int Number(ConveyerBeltDir side) {
  return static_cast<int>(side);
}

}  // namespace

ConveyerBeltDir NextSide(ConveyerBeltDir side) {
  return static_cast<ConveyerBeltDir>((Number(side) + 1) % kSides);
}

ConveyerBeltDir SideBefore(ConveyerBeltDir side) {
  // Adding kSides keeps the remainder from going negative: Left gives (0 + 4 - 1) % 4 = 3, Bottom.
  return static_cast<ConveyerBeltDir>((Number(side) + kSides - 1) % kSides);
}

BeltLook BeltLookOf(const ConveyerBeltInfo& belt) {
  BeltLook look;
  const float turn = kQuarterTurn * Number(belt.Dir_In);
  if (belt.Dir_In == Opposite(belt.Dir_Out)) {
    look.rotationZ = -turn;
  } else {
    look.isBend = true;
    // The plain bend runs from Left to Bottom, and NextSide(Bottom) is Left. Top to Right fails
    // the test, so it is turned over and rotated by +90.
    look.isFlipped = belt.Dir_In != NextSide(belt.Dir_Out);
    look.rotationZ = look.isFlipped ? turn : -turn;
  }
  if (belt.Type != ConveyerBeltType::Mid) {
    const auto side = belt.Type == ConveyerBeltType::Start ? belt.Dir_In : belt.Dir_Out;
    look.markerPosition = kMarkers[Number(side)].position;
    look.markerRotationZ = kMarkers[Number(side)].rotationZ;
  }
  return look;
}

ConveyerBeltDir GeDirOtherBoard(int c_index, int o_index) {
  const int cx = c_index % MatchDefine::MaxX, ox = o_index % MatchDefine::MaxX;
  const int cy = c_index / MatchDefine::MaxX, oy = o_index / MatchDefine::MaxX;
  if (ox < cx) return ConveyerBeltDir::Left;
  if (ox > cx) return ConveyerBeltDir::Right;
  return oy < cy ? ConveyerBeltDir::Top : ConveyerBeltDir::Bottom;
}

bool IsArroundBoard(int c_index, int o_index) {
  // Columns and rows are compared apart, since the last cell of a row and the first of the next
  // have adjoining indices but do not touch.
  const int dx = std::abs(c_index % MatchDefine::MaxX - o_index % MatchDefine::MaxX);
  const int dy = std::abs(c_index / MatchDefine::MaxX - o_index / MatchDefine::MaxX);
  return dx + dy == 1;
}
