#include "engine/render/draw_list.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <set>
#include <string>
#include <utility>

#include <fmt/core.h>
#include <gtest/gtest.h>

#include "engine/render/sprite.h"
#include "engine/render/texture.h"

namespace {

class Plain : public Texture {
 public:
  std::shared_ptr<const Bitmap> Pixels() const override { return nullptr; }
};

// A square of two units, drawn with texture `A` or `B` at the left edge `x`, in view `view`.
struct Square {
  char texture;
  float x;
  int view = 1;
};

struct Case {
  const char* what;
  std::vector<Square> squares;
  // Each batch in order: its texture, then the left edges of the squares that it draws.
  const char* batches;
};

// Reads back which squares each batch draws, through its indices and first vertex.
std::string Describe(const DrawList& list, const Texture& a) {
  std::string text;
  for (const DrawList::Batch& batch : list.Batches()) {
    std::set<int> lefts;
    for (uint32_t i = 0; i < batch.indexCount; i += 6) {
      float left = 1e9f;
      for (uint32_t corner = 0; corner < 6; ++corner) {
        const uint16_t index = list.Indices()[batch.firstIndex + i + corner];
        left = std::min(left, list.Vertices()[batch.firstVertex + index].position.x);
      }
      // The view runs from 0 to 20 units, so clip space is a tenth of a unit from -1.
      lefts.insert(static_cast<int>(std::lround((left + 1) * 10)));
    }
    text += text.empty() ? "" : " ";
    text += batch.state.texture == &a ? "A" : "B";
    for (const int left : lefts)
      text += fmt::format("{}{}", left == *lefts.begin() ? ":" : ",", left);
  }
  return text;
}

TEST(DrawListTest, TrianglesJoinAnEarlierBatchOnlyWhenNothingSinceLiesUnderThem) {
  const Case cases[] = {
      {"apart", {{'A', 0}, {'B', 3}, {'A', 6}, {'B', 9}}, "A:0,6 B:3,9"},
      {"one over another", {{'A', 0}, {'B', 1}, {'A', 2}}, "A:0 B:1 A:2"},
      {"edges touching", {{'A', 0}, {'B', 2}, {'A', 4}}, "A:0 B:2 A:4"},
      {"past an overlap further back", {{'A', 0}, {'B', 1}, {'B', 5}, {'A', 8}}, "A:0,8 B:1,5"},
      {"under a batch that grew", {{'A', 0}, {'B', 1}, {'B', 8}, {'A', 5}}, "A:0 B:1,8 A:5"},
      {"into the next view", {{'A', 0}, {'B', 3}, {'A', 6, 2}}, "A:0 B:3 A:6"},
  };
  const Plain a;
  const Plain b;
  // One list for all, as the window keeps its own: nothing of a picture may show in the next.
  DrawList list;
  for (const Case& test : cases) {
    list.Reset({100, 100}, kWhite);
    const Rect world{{0, 0}, {20, 20}};
    list.BeginView(world);
    int view = 1;
    for (const Square& square : test.squares) {
      if (square.view != view) list.BeginView(world);
      view = square.view;
      const Rect rect{{square.x, 0}, {square.x + 2, 2}};
      list.AddQuad({square.texture == 'A' ? &a : &b}, {}, rect, {{0, 0}, {1, 1}});
    }
    EXPECT_EQ(Describe(list, a), test.batches) << test.what;
    EXPECT_EQ(list.Vertices().size(), 4 * test.squares.size()) << test.what;
  }
}

// Between quads of one texture, one after another, what else changes in the state starts a batch;
// changing it back lets the next quad join the batch that had it, past one it does not touch.
TEST(DrawListTest, QuadsOfOneTextureSplitWhereTheClipPassOrStencilChanges) {
  const Plain a;
  Sprite mask;
  mask.texture = &a;
  mask.uv = {{0, 1}, {1, 0}};
  const struct {
    const char* what;
    void (*change)(DrawList&, const Sprite&);
    void (*undo)(DrawList&);
  } cases[] = {
      {"clip",
       [](DrawList& list, const Sprite&) {
         list.PushClip({{0, 0}, {10, 10}});
       },
       [](DrawList& list) { list.PopClip(); }},
      {"pass", [](DrawList& list, const Sprite&) { list.SetPass(DrawList::Pass::DepthMask); },
       [](DrawList& list) { list.SetPass(DrawList::Pass::Color); }},
      {"stencil",
       [](DrawList& list, const Sprite& sprite) {
         list.BeginStencil(sprite, {}, {{0, 0}, {20, 20}});
       },
       [](DrawList& list) { list.EndStencil(); }},
  };
  for (const auto& [what, change, undo] : cases) {
    DrawList list;
    list.Reset({100, 100}, kWhite);
    list.BeginView({{0, 0}, {20, 20}});
    const auto square = [&](float x) { list.AddQuad({&a}, {}, {{x, 0}, {x + 2, 2}}, {}); };
    square(0);
    change(list, mask);
    square(3);
    square(6);
    undo(list);
    square(9);
    EXPECT_EQ(Describe(list, a), "A:0,9 A:3,6") << what;
  }
}

// The world, then two views drawn into a part and appended: the same list as drawn straight
// through, though the part's squares would join the world's batch of their texture if they could.
TEST(DrawListTest, APartDrawnApartAndAppendedIsAsIfDrawnStraightThrough) {
  const Plain a;
  const Plain b;
  const Rect world{{0, 0}, {20, 20}};
  const auto square = [&](DrawList& list, const Plain& texture, float x) {
    list.AddQuad({&texture}, {}, {{x, 0}, {x + 2, 2}}, {{0, 0}, {1, 1}});
  };
  const auto drawWorld = [&](DrawList& list) {
    list.BeginView(world);
    square(list, a, 0);
    square(list, b, 3);
  };
  const auto drawPart = [&](DrawList& list) {
    list.BeginView(world);
    square(list, a, 6);
    list.BeginView(world);
    square(list, b, 9);
    square(list, a, 12);
  };

  DrawList straight;
  straight.Reset({100, 100}, kWhite);
  drawWorld(straight);
  drawPart(straight);

  DrawList whole;
  DrawList part;
  // Twice, so that the second picture reuses the first one's room.
  for (int picture = 0; picture < 2; ++picture) {
    whole.Reset({100, 100}, kWhite);
    part.ResetAsPartOf(whole);
    drawPart(part);
    drawWorld(whole);
    whole.Append(part);

    EXPECT_EQ(Describe(whole, a), "A:0 B:3 A:6 B:9 A:12");
    EXPECT_EQ(Describe(whole, a), Describe(straight, a));
    EXPECT_EQ(whole.Frame(), part.Frame());
    ASSERT_EQ(whole.Batches().size(), straight.Batches().size());
    for (size_t i = 0; i < whole.Batches().size(); ++i) {
      EXPECT_EQ(whole.Batches()[i].state, straight.Batches()[i].state);
      EXPECT_EQ(whole.Batches()[i].firstVertex, straight.Batches()[i].firstVertex);
    }
    EXPECT_EQ(whole.Indices(), straight.Indices());
    ASSERT_EQ(whole.Vertices().size(), straight.Vertices().size());
    EXPECT_EQ(std::memcmp(whole.Vertices().data(), straight.Vertices().data(),
                          whole.Vertices().size_bytes()),
              0);
  }
}

// The view runs from 0 to 20 units on a screen of 100 pixels.
DrawList ListOnScreen() {
  DrawList list;
  list.Reset({100, 100}, kWhite);
  list.BeginView({{0, 0}, {20, 20}});
  return list;
}

TEST(DrawListTest, SmallPlainFillsJoinTheBatchOfATextureWithAPlainSpotAndDrawOnIt) {
  const Plain page;
  const Plain other;
  Sprite spotted;
  spotted.texture = &page;
  spotted.uv = {{0, 0.5f}, {0.5f, 0}};
  spotted.plainUv = Vec2(0.75f);
  Sprite plainless;
  plainless.texture = &other;
  plainless.uv = {{0, 1}, {1, 0}};
  struct Case {
    const char* what;
    const Sprite* sprite;
    float fillSide;  // In world units, beside the sprite.
    size_t batches;  // The fill joins the sprite's when there is one.
  };
  const Case cases[] = {
      {"a spot to draw on", &spotted, 2, 1},
      {"no spot", &plainless, 2, 2},
      {"too large a fill", &spotted, 12, 2},
  };
  for (const Case& test : cases) {
    DrawList list = ListOnScreen();
    list.AddSprite(*test.sprite, {}, {{0, 0}, {2, 2}}, kWhite);
    list.AddQuad({nullptr, Color(0.5f, 0, 0, 1)}, {}, {{4, 4}, Vec2(4 + test.fillSide)}, {});
    list.AddSprite(*test.sprite, {}, {{0, 0}, {2, 2}}, kWhite);
    ASSERT_EQ(list.Batches().size(), test.batches) << test.what;
    if (test.batches > 1) continue;
    for (size_t i = 4; i < 8; ++i) {
      EXPECT_EQ(list.Vertices()[i].uv, Vec2(0.75f)) << test.what;
      EXPECT_EQ(list.Vertices()[i].color[0], 128) << test.what;  // The fill keeps its colour.
    }
  }
}

TEST(DrawListTest, AQuadPacksAsItsFourCornersWouldAsTriangles) {
  const Plain page;
  const Rect rect{{-1, -0.5f}, {2, 1.5f}};
  const Rect uv{{0.1f, 0.9f}, {0.6f, 0.2f}};
  const uint16_t indices[] = {0, 1, 2, 2, 1, 3};
  // Beyond the depths told apart, turned and stretched, tilted.
  const Affine placements[] = {
      Affine::FromPlacement({10, 10, 40}, {0, 0, 0}, {1, 1, 1}),
      Affine::FromPlacement({8, 12, -3}, {0, 0, 30}, {2, -0.5f, 1}),
      Affine::FromPlacement({5, 5, 1}, {20, 10, 0}, {1, 1, 3}),
  };
  // Plain, and shaded from the lower edge to the upper.
  const std::pair<Color, Color> edges[] = {{kWhite, kWhite},
                                           {Color(0.2f, 0.5f, 1, 0.5f), Color(1, 1, 0.3f, 1)}};
  for (const auto& [lower, upper] : edges) {
    const Vertex corners[] = {{{rect.min, 0}, uv.min, lower},
                              {{rect.max.x, rect.min.y, 0}, {uv.max.x, uv.min.y}, lower},
                              {{rect.min.x, rect.max.y, 0}, {uv.min.x, uv.max.y}, upper},
                              {{rect.max, 0}, uv.max, upper}};
    for (const Blend blend : {Blend::Normal, Blend::Additive}) {
      for (const Affine& placement : placements) {
        const Brush brush{&page, Color(0.9f, 0.4f, 0.2f, 0.7f), blend};
        DrawList quad = ListOnScreen();
        if (lower == kWhite) {
          quad.AddQuad(brush, placement, rect, uv);
        } else {
          quad.AddQuad(brush, placement, rect, uv, lower, upper);
        }
        DrawList triangles = ListOnScreen();
        triangles.AddTriangles(brush, placement, corners, indices);
        ASSERT_EQ(quad.Vertices().size(), 4u);
        EXPECT_EQ(std::memcmp(quad.Vertices().data(), triangles.Vertices().data(),
                              4 * sizeof(DrawList::PackedVertex)),
                  0);
        EXPECT_EQ(quad.Indices(), triangles.Indices());
      }
    }
  }
}

TEST(DrawListTest, AQuadWithNothingInViewAddsNothing) {
  struct Case {
    const char* what;
    Affine placement;
    Rect rect;
    bool isKept;
  };
  const Affine turned = Affine::FromPlacement({-1, 10, 0}, {0, 0, 45}, {1, 1, 1});
  // The view runs from 0 to 20 units.
  const Case cases[] = {
      {"inside", {}, {{2, 2}, {4, 4}}, true},
      {"over the right edge", {}, {{19, 2}, {21, 4}}, true},
      {"beyond the top", {}, {{2, 21}, {4, 23}}, false},
      {"touching the left edge from outside", {}, {{-2, 2}, {0, 4}}, false},
      {"turned so that a corner reaches in", turned, {{-1, -1}, {1, 1}}, true},
      {"of no width", {}, {{3, 2}, {3, 4}}, false},
  };
  for (const Case& test : cases) {
    DrawList list = ListOnScreen();
    list.AddQuad({nullptr, kWhite}, test.placement, test.rect, {});
    EXPECT_EQ(list.Vertices().size(), test.isKept ? 4u : 0u) << test.what;
    EXPECT_EQ(list.Batches().size(), test.isKept ? 1u : 0u) << test.what;
  }
}

}  // namespace
