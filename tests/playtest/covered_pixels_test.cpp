/*
 * Adds quads to small draw lists and checks the pixel area that CoveredPixels gives for screen
 * edges, clips and overlaps; each list is Reset and given its view before a clip or quad is added.
 */
#include "playtest/covered_pixels.h"

#include <gtest/gtest.h>

#include "engine/render/draw_list.h"

namespace {

TEST(CoveredPixelsTest, CountsTrianglesWithinTheScreenAndTheirClip) {
  struct Case {
    const char* what;
    Rect quad;                 // In world units, where the view is 10 units on 100 pixels.
    std::optional<Rect> clip;  // In world units too.
    double pixels;
  };
  // A world unit is 10 pixels here, so 2 by 3 units make 20 * 30. The second quad is 4 units wide,
  // but x from -2 to 0 is off the screen, which leaves 20 * 100.
  const Case cases[] = {
      {"inside", {{1, 1}, {3, 4}}, std::nullopt, 20 * 30},
      {"half off the screen", {{-2, 0}, {2, 10}}, std::nullopt, 20 * 100},
      {"within a clip", {{0, 0}, {10, 10}}, Rect{{5, 5}, {7, 10}}, 20 * 50},
      {"past a clip", {{0, 0}, {4, 4}}, Rect{{5, 5}, {7, 10}}, 0},
  };
  for (const Case& test : cases) {
    DrawList list;
    list.Reset({100, 100}, kBlack);
    list.BeginView({{0, 0}, {10, 10}});
    if (test.clip) list.PushClip(*test.clip);
    list.AddQuad({}, {}, test.quad, {});
    EXPECT_NEAR(CoveredPixels(list), test.pixels, 1e-3) << test.what;
  }
}

TEST(CoveredPixelsTest, CountsEachLayerOfAnOverlap) {
  DrawList list;
  list.Reset({100, 100}, kBlack);
  list.BeginView({{0, 0}, {10, 10}});
  list.AddQuad({}, {}, {{0, 0}, {10, 10}}, {});
  list.AddQuad({}, {}, {{0, 0}, {5, 5}}, {});
  // The small quad lies wholly within the large one and still adds its 2500 pixels, for 12500 in
  // all.
  EXPECT_NEAR(CoveredPixels(list), 100 * 100 + 50 * 50, 1e-3);
}

}  // namespace
