/*
 * Checks how a set of floor cells is traced into closed contours, and how a textured strip is laid
 * along them. Floors are drawn as rows of text and turned into cells by a helper. The contours are
 * compared with an independent count of open sides, and the mesh is checked for its facing, width
 * and closure.
 */
#include "game/board/border.h"

#include <algorithm>
#include <cmath>
#include <string>

#include <gtest/gtest.h>

namespace {

std::vector<Point> Floor(const std::vector<std::string>& rows) {
  std::vector<Point> cells;
  for (int y = 0; y < std::ssize(rows); ++y) {
    for (int x = 0; x < std::ssize(rows[y]); ++x) {
      // Any other character is a gap, and rows may differ in length, so trailing gaps can be left
      // out.
      if (rows[y][x] == '#') cells.push_back({x, y});
    }
  }
  return cells;
}

bool Has(const std::vector<Point>& floor, Point cell) {
  return std::ranges::count(floor, cell) > 0;
}

int CountOpenSides(const std::vector<Point>& floor) {
  int count = 0;
  for (const Point& cell : floor) {
    for (const Point& side : {Point(1, 0), Point(-1, 0), Point(0, 1), Point(0, -1)}) {
      // Adds one for each neighbour that is not floor: a lone cell has 4 open sides, two cells
      // side by side have 6.
      count += !Has(floor, cell + side);
    }
  }
  return count;
}

TEST(BorderTest, CellsThatTouchAtACornerShareOneLoop) {
  const std::vector<Contour> contours = FindContours(Floor({"#.", ".#"}));
  ASSERT_EQ(contours.size(), 1u);
  // Cell x,y spans the corners x-1,y-1 to x,y. The shared corner 0,0 is passed twice, and the
  // first corner is repeated at the end, so 8 edges give 9 points.
  EXPECT_EQ(contours[0].corners,
            (std::vector<Point>{
                {-1, -1}, {0, -1}, {0, 0}, {1, 0}, {1, 1}, {0, 1}, {0, 0}, {-1, 0}, {-1, -1}}));
}

TEST(BorderTest, EveryEdgeOfTheFloorIsOutlinedOnce) {
  const struct {
    const char* name;
    std::vector<std::string> rows;
    int islands;
    int holes;
  } kCases[] = {
      {"no floor", {}, 0, 0},
      {"away from the grid's edge", {"", "..###"}, 1, 0},
      {"a bay", {"#.#", "###"}, 1, 0},
      {"a ring without its corner", {".##", "#.#", "###"}, 1, 1},
      {"holes that touch at a corner", {"####", "#.##", "##.#", "####"}, 1, 2},
      {"an island in a hole", {"#####", "#...#", "#.#.#", "#...#", "#####"}, 2, 1},
      {"a cell that hangs into a hole", {"#####", "##..#", "#.#.#", "#...#", "#####"}, 1, 1},
      {"arms that join late", {"......#.#", "....#.#.#", "#.#.#.##.", "#.#.##...", ".#.#"}, 1, 0},
  };
  for (const auto& [name, rows, islands, holes] : kCases) {
    SCOPED_TRACE(name);
    const std::vector<Contour> contours = FindContours(Floor(rows));
    EXPECT_EQ(std::ranges::count(contours, false, &Contour::isHole), islands);
    EXPECT_EQ(std::ranges::count(contours, true, &Contour::isHole), holes);
    int length = 0;
    // The repeated last corner is not an edge. The bay has 5 cells with 4 joins, so 5 * 4 - 2 * 4
    // = 12 edges in all.
    for (const Contour& contour : contours) length += std::ssize(contour.corners) - 1;
    EXPECT_EQ(length, CountOpenSides(Floor(rows)));
  }
}

TEST(BorderTest, TheTopOfTheTextureFacesTheFloorRoundIslandsAndHoles) {
  const std::vector<Point> floor = Floor({"####.", "#..##", "#.###", "#####"});
  const Mesh mesh = Border::CreateBorderMesh(floor, 1, 0.1f, 0.2f, 3);
  // With no vertices the loop below would pass without checking anything.
  ASSERT_FALSE(mesh.vertices.empty());
  for (const Vertex& vertex : mesh.vertices) {
    // A vertex may lie between two cells along the line; they are of one kind.
    const Point cell(glm::round(Vec2(vertex.position)));
    EXPECT_EQ(Has(floor, cell), vertex.uv.y == 1) << vertex.position.x << ", " << vertex.position.y;
  }
}

TEST(BorderTest, TheStripKeepsItsWidthRoundCornersAndClosesWithoutASeam) {
  constexpr float kWidth = 0.15f;
  const std::vector<Vertex> strip =
      Border::CreateBorderMesh(Floor({"##"}), 0.72f, 0.1f, kWidth, 3).vertices;
  // Four corners of three points, two points between the cells, and the first point again.
  ASSERT_EQ(strip.size(), 2u * 15);

  for (size_t i = 0; i + 2 < strip.size(); i += 2) {
    const Vec3 along = glm::normalize(strip[i + 2].position - strip[i].position);
    const Vec3 across = strip[i + 1].position - strip[i].position;
    // The cross product leaves only the part of the step across that is square to the line, so
    // slanted pairs are measured correctly too. Its sign also fixes which side the second vertex
    // lies on.
    EXPECT_NEAR(glm::cross(along, across).z, kWidth, 1e-4f);
  }
  // The last pair repeats the first, so the odd vertex at the end must meet vertex 1.
  EXPECT_EQ(strip.back().position, strip[1].position);
  EXPECT_EQ(strip.back().uv.x, 4 * 3);
}

}  // namespace
