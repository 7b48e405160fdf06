/*
 * Checks the polygon that Outline gives for a picture against two opposing demands: it must hold
 * each shown pixel with a margin for the filter, yet cover no more than a set share of the
 * picture. Pictures are drawn from a predicate, and the same predicate later tells which pixels to
 * check. An empty polygon is the expected answer where cutting corners gains nothing.
 */
#include "packer/art/outline.h"

#include <functional>

#include <gtest/gtest.h>

namespace {

// How far past a shown pixel the outline must reach: the halved copy's filter.
constexpr float kReach = 2;

Bitmap Picture(Vec2i size, const std::function<bool(Vec2i)>& shows) {
  Bitmap picture = Bitmap::Clear(size);
  for (int y = 0; y < size.y; ++y) {
    for (int x = 0; x < size.x; ++x) picture.At({x, y})[3] = shows({x, y}) ? 255 : 0;
  }
  return picture;
}

// Whether the point lies within the convex polygon, whichever way it winds.
bool Holds(const std::vector<Vec2>& polygon, Vec2 point) {
  int sides = 0;
  for (size_t i = 0; i < polygon.size(); ++i) {
    const Vec2 a = polygon[i];
    const Vec2 b = polygon[(i + 1) % polygon.size()];
    const float cross = (b.x - a.x) * (point.y - a.y) - (b.y - a.y) * (point.x - a.x);
    // Bit 1 marks a point to one side of an edge and bit 2 the other side, so 3 means that the
    // edges disagree and the point is outside. A point on an edge, within the tolerance, sets
    // neither bit and counts as held.
    sides |= cross > 1e-3f ? 1 : cross < -1e-3f ? 2 : 0;
  }
  return sides != 3;
}

float Area(const std::vector<Vec2>& polygon) {
  float twice = 0;
  for (size_t i = 0; i < polygon.size(); ++i) {
    const Vec2 a = polygon[i];
    const Vec2 b = polygon[(i + 1) % polygon.size()];
    // The shoelace sum is twice the area, with a sign that depends on the winding.
    twice += a.x * b.y - b.x * a.y;
  }
  return std::abs(twice) / 2;
}

TEST(OutlineTest, HoldsAllThatTheFilterShowsAndCutsTheEmptyCorners) {
  struct Case {
    const char* what;
    std::function<bool(Vec2i)> shows;
    float largestShare;  // Of the picture's area that the outline may cover.
  };
  const Case cases[] = {
      {"a disc", [](Vec2i p) { return glm::distance(Vec2(p) + 0.5f, Vec2(20)) < 16; }, 0.75f},
      {"a diamond", [](Vec2i p) { return std::abs(p.x - 20) + std::abs(p.y - 20) < 12; }, 0.4f},
      {"a dot in a corner", [](Vec2i p) { return p == Vec2i(0, 39); }, 0.02f},
      {"a bar along the top", [](Vec2i p) { return p.y < 3; }, 0.2f},
  };
  const Vec2i size(40);
  for (const Case& test : cases) {
    const Bitmap picture = Picture(size, test.shows);
    const std::vector<Vec2> outline = Outline(picture);
    ASSERT_GE(outline.size(), 3u) << test.what;
    EXPECT_LE(outline.size(), 8u) << test.what;
    // The disc covers about 804 of the 1600 square pixels, so a share of 0.75 leaves room for the
    // margin but not for the full square.
    EXPECT_LE(Area(outline), test.largestShare * size.x * size.y) << test.what;
    for (int y = 0; y < size.y; ++y) {
      for (int x = 0; x < size.x; ++x) {
        if (!test.shows({x, y})) continue;
        // The margin stops at the picture's edge: pixel 0, 39 needs x from 0 to 3 and y from 37 to
        // 40.
        const Vec2 low = glm::max(Vec2(x, y) - kReach, Vec2(0));
        const Vec2 high = glm::min(Vec2(x, y) + 1.f + kReach, Vec2(size));
        // A convex polygon that holds these four corners holds the whole rectangle between them.
        for (const Vec2& corner : {low, high, Vec2(low.x, high.y), Vec2(high.x, low.y)}) {
          EXPECT_TRUE(Holds(outline, corner)) << test.what << " cuts " << x << ", " << y;
        }
      }
    }
  }
}

TEST(OutlineTest, APictureThatFillsItsRectangleOrShowsNothingHasNone) {
  EXPECT_TRUE(Outline(Picture({12, 8}, [](Vec2i) { return true; })).empty());
  EXPECT_TRUE(Outline(Picture({12, 8}, [](Vec2i) { return false; })).empty());
  // Rounded corners of a pixel or two are not worth the extra corners.
  EXPECT_TRUE(Outline(Picture({40, 40}, [](Vec2i p) { return p.x + p.y > 1; })).empty());
}

}  // namespace
