/*
 * Checks the vertices and batches that sprite and trail renderers add to a draw list. Tests build
 * objects from JSON, and Columns draws the scene and boils it down to one vertex for each x,
 * enough to tell where a shape is cut and which texture coordinate or alpha it has there. Whatever
 * is active gets drawn, so a test switches off an object before it looks at the next.
 */
#include <map>

#include "engine/render/draw_list.h"
#include "engine/render/trail_renderer.h"
#include "support/engine_test.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Key;
using testing::Pair;

// The camera shows the world from -1 to 1 both ways, so the list's positions are the world's.
class RenderersTest : public EngineTest {
 protected:
  RenderersTest() {
    host.screenSize = {200, 200};
    Build(R"({"Camera": {"main": true, "orthographicSize": 1}})");
  }

  // Each x at which a vertex is drawn, in hundredths, with that vertex.
  std::map<int, DrawList::PackedVertex> Columns() {
    engine.Draw(list);
    std::map<int, DrawList::PackedVertex> columns;
    for (const auto& vertex : list.Vertices()) {
      // Rounding keeps float noise from splitting a column. Of several vertices at one x, the last
      // one stays.
      columns[static_cast<int>(glm::round(vertex.position.x * 100))] = vertex;
    }
    return columns;
  }

  DrawList list;
};

MATCHER_P(HasU, u, "") {
  return glm::abs(arg.uv.x - u) < 1e-4f;
}

MATCHER_P(HasAlpha, alpha, "") {
  return arg.color[3] == alpha;
}

TEST_F(RenderersTest, ABorderKeepsItsWidthUntilThereIsNoRoomForIt) {
  Sprite frame = AddSprite("plain", Vec2(100));
  // On a texture 100 wide the cuts fall at u 0.1 and 0.7. In the world the borders take 0.1 and
  // 0.3, so a width of 1.6 is cut at -0.7 and 0.5.
  frame.border = {.left = 10, .right = 30};
  resources.Add("frame", frame);

  SceneObject& wide = Build(R"({"SpriteRenderer": {"sprite": "frame", "size": [1.6, 1]}})");
  EXPECT_THAT(Columns(), ElementsAre(Pair(-80, HasU(0)), Pair(-70, HasU(0.1f)),
                                     Pair(50, HasU(0.7f)), Pair(80, HasU(1))));
  wide.SetActive(false);

  Build(R"({"SpriteRenderer": {"sprite": "frame", "size": [0.2, 1]}})");
  // Borders of 0.1 and 0.3 are halved to share a width of 0.2 and meet at -0.05. Two cuts with
  // different u fall there, so just the key is checked.
  EXPECT_THAT(Columns(), ElementsAre(Pair(-10, HasU(0)), Key(-5), Pair(10, HasU(1))));
}

TEST_F(RenderersTest, SpritesOfOneTextureShareABatchAndThoseOutOfViewAreLeftOut) {
  AddSprite("dot", Vec2(20));
  Build(R"({"SpriteRenderer": {"sprite": "dot", "blend": "Additive"}})");
  Build(R"({"position": [1.12, 0], "rotation": 45, "SpriteRenderer": {"sprite": "dot"}})");
  // The sprite is 0.2 wide: upright, its left edge is at 1.02, out of view, while the turned one
  // above reaches in to about 0.98. Two quads make the eight vertices.
  Build(R"({"position": [1.12, 0], "SpriteRenderer": {"sprite": "dot"}})");
  engine.Draw(list);

  EXPECT_EQ(list.Batches().size(), 1u);
  EXPECT_EQ(list.Vertices().size(), 8u);
}

TEST_F(RenderersTest, ATrailFollowsItsObjectRunsOutAndNeverBridgesAGap) {
  SceneObject& comet = Build(R"({"TrailRenderer": {"time": 0.05, "endColor": "#ffffff00"}})");
  TrailRenderer& trail = *comet.GetComponent<TrailRenderer>();
  // Each stop is followed by one step, so the trail can take up one point there.
  const auto fly = [&](std::initializer_list<float> stops) {
    for (const float x : stops) {
      comet.SetPosition({x, 0, 0});
      Step();
    }
  };

  // The trail's 0.05 seconds are three steps: the point at 0 is four steps old and gone, the one
  // at 0.1 has just faded out.
  fly({0, 0.1f, 0.2f, 0.3f, 0.4f});
  EXPECT_THAT(Columns(),
              ElementsAre(Pair(10, HasAlpha(0)), Key(20), Key(30), Pair(40, HasAlpha(255))));

  trail.emitting = false;
  fly({0.5f});
  EXPECT_THAT(Columns(), ElementsAre(Key(20), Key(30), Key(40)));

  trail.emitting = true;
  fly({0.8f, 0.9f});
  // The point at 0.4 is three steps old here, yet nothing joins it to 0.8.
  EXPECT_THAT(Columns(), ElementsAre(Key(80), Key(90)));

  comet.SetActive(false);
  comet.SetActive(true);
  // Switching off dropped the old points, and two new ones at the same place have no length to
  // draw.
  fly({-0.5f, -0.5f});
  EXPECT_THAT(Columns(), IsEmpty());
}

}  // namespace
