#include "game/board/floor_cover.h"

#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "engine/render/camera.h"
#include "engine/render/draw_list.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/texture.h"
#include "engine/scene/scene_object.h"
#include "game/panels/panel.h"
#include "support/stage_test.h"

namespace {

// Rows from the top, '#' for a true cell.
std::vector<bool> Grid(const std::vector<std::string>& rows) {
  std::vector<bool> cells;
  for (const std::string& row : rows) {
    for (const char cell : row) cells.push_back(cell == '#');
  }
  return cells;
}

TEST(LargestBlockTest, FindsTheBlockOfMostCells) {
  struct Case {
    std::vector<std::string> rows;
    std::optional<CellBlock> block;
  };
  const Case cases[] = {
      {{"...", "..."}, std::nullopt},
      {{"###", "###"}, CellBlock{{0, 0}, {2, 1}}},
      {{".#.", "###", ".#."}, CellBlock{{0, 1}, {2, 1}}},
      {{".##", "###", "#.."}, CellBlock{{1, 0}, {2, 1}}},
      {{"####", "#.##", "####"}, CellBlock{{2, 0}, {3, 2}}},
      {{"#.#.#", "##.##", "#####"}, CellBlock{{0, 2}, {4, 2}}},
  };
  for (const Case& test : cases) {
    const int width = static_cast<int>(test.rows.front().size());
    EXPECT_EQ(LargestBlock(Grid(test.rows), width), test.block) << test.rows.front();
  }
}

class SureFloorTest : public StageTest {
 protected:
  // A hole at (1, 1): the largest block is the three columns on the right.
  static constexpr const char* kSketch = R"(R G B Y R
                                            B _ Y B G
                                            R Y R G B
                                            moves 30)";

  static std::optional<Rect> Floor() {
    return SureFloor(Match().m_ListBoard, *Match().m_gameField);
  }

  // The world rectangle of the cells from `first` to `last`.
  static Rect Block(Vec2i first, Vec2i last) {
    const Vec2 half(MatchDefine::BoardWidth / 2, MatchDefine::BoardHeight / 2);
    const Vec2 topLeft = Cell(first.x, first.y).Object().Position();
    const Vec2 bottomRight = Cell(last.x, last.y).Object().Position();
    return {{topLeft.x - half.x, bottomRight.y - half.y},
            {bottomRight.x + half.x, topLeft.y + half.y}};
  }

  static testing::AssertionResult IsNear(const std::optional<Rect>& found, const Rect& wanted) {
    if (!found) return testing::AssertionFailure() << "no sure floor";
    const bool isNear = glm::all(glm::lessThan(glm::abs(found->min - wanted.min), Vec2(1e-4f))) &&
                        glm::all(glm::lessThan(glm::abs(found->max - wanted.max), Vec2(1e-4f)));
    if (isNear) return testing::AssertionSuccess();
    return testing::AssertionFailure() << "from (" << found->min.x << ", " << found->min.y
                                       << ") to (" << found->max.x << ", " << found->max.y << ")";
  }

  static SpriteRenderer& TileOf(Vec2i cell) {
    return *Cell(cell.x, cell.y).m_defaultPanel->m_SpriteRender;
  }
};

TEST_F(SureFloorTest, IsTheLargestBlockOfFloor) {
  Play(kSketch);
  EXPECT_TRUE(IsNear(Floor(), Block({2, 0}, {4, 2})));
}

// Whether every pixel of the sprite in the picture is opaque, and those around it that a filter
// reads at its edge.
bool IsOpaque(const Sprite& sprite, const Bitmap& picture) {
  const Vec2 size(picture.size);
  const Vec2i low = Vec2i(glm::round(Vec2(sprite.uv.min.x, sprite.uv.max.y) * size)) - 1;
  const Vec2i high = Vec2i(glm::round(Vec2(sprite.uv.max.x, sprite.uv.min.y) * size)) + 1;
  for (int y = low.y; y < high.y; ++y) {
    for (int x = low.x; x < high.x; ++x) {
      if (picture.At({x, y})[3] != 255) return false;
    }
  }
  return true;
}

// What the sure floor rests on: a tile shows no background through it, whole or halved.
TEST_F(SureFloorTest, TheFloorsPicturesAreOpaqueToTheirEdges) {
  Play(kSketch);
  for (const Vec2i& cell : {Vec2i(0, 0), Vec2i(1, 0)}) {
    const Sprite& sprite = *TileOf(cell).sprite;
    EXPECT_TRUE(IsOpaque(sprite, *sprite.texture->Pixels())) << sprite.name;
    EXPECT_TRUE(IsOpaque(sprite, *sprite.texture->HalvedPixels())) << sprite.name << ", halved";
  }
}

// Each of these lets the background show somewhere in the cell, or might.
TEST_F(SureFloorTest, LeavesOutATileThatIsNotDrawnWholeAndOpaque) {
  struct Case {
    const char* name;
    std::function<void(SpriteRenderer&)> change;
  };
  const Case cases[] = {
      {"moved",
       [](SpriteRenderer& tile) {
         tile.Object().SetLocalPosition({0.05f, 0, 0});
       }},
      {"shrunk", [](SpriteRenderer& tile) { tile.Object().SetLocalScale(0.9f); }},
      {"turned", [](SpriteRenderer& tile) { tile.Object().SetLocalRotation(10); }},
      {"faded", [](SpriteRenderer& tile) { tile.color.a = 0.9f; }},
      {"glowing", [](SpriteRenderer& tile) { tile.blend = Blend::Additive; }},
      {"hidden", [](SpriteRenderer& tile) { tile.Object().SetActive(false); }},
  };
  for (const Case& test : cases) {
    Play(kSketch);
    test.change(TileOf({2, 1}));
    EXPECT_TRUE(IsNear(Floor(), Block({3, 0}, {4, 2}))) << test.name;
  }
}

TEST_F(SureFloorTest, LeavesOutACellThatADepthMaskCovers) {
  // A warp's mask lies over the cell beside its edge, where pieces slide out of sight or in.
  Play(R"(R      G B+in1 Y R
          B      _ Y     B G
          R+out1 Y R     G B
          moves 30)");
  EXPECT_TRUE(IsNear(Floor(), Block({3, 0}, {4, 2})));
}

TEST_F(SureFloorTest, IsNoneOnceTheStageHasEnded) {
  Play(kSketch);
  Match().EndGame();
  EXPECT_FALSE(Floor());
}

// Of the background's batches, the clip rectangles in pixels.
class StageBackgroundTest : public SureFloorTest {
 protected:
  std::vector<std::optional<Rect>> BackgroundClips() {
    const Texture* picture = Match().BackgroundOf(Match().m_StageIndex)->texture;
    DrawList list;
    engine->Draw(list);
    std::vector<std::optional<Rect>> clips;
    for (const DrawList::Batch& batch : list.Batches()) {
      if (batch.state.texture == picture) clips.push_back(batch.state.clip);
    }
    return clips;
  }

  // From the world to pixels from the lower left corner.
  Rect InPixels(const Rect& world) const {
    const Rect view = Camera::Main()->ViewBounds();
    const Vec2 scale = Vec2(host.screenSize) / view.Size();
    return {(world.min - view.min) * scale, (world.max - view.min) * scale};
  }
};

// Four parts around a hole: what lies between them is well within the floor, and all the rest
// of the screen is drawn.
TEST_F(StageBackgroundTest, LeavesOutTheSureFloorAndNothingElse) {
  Play(kSketch);
  const std::vector<std::optional<Rect>> clips = BackgroundClips();
  ASSERT_EQ(clips.size(), 4u);
  for (const auto& clip : clips) ASSERT_TRUE(clip);
  const Rect screen{{}, host.screenSize};
  const Rect& below = *clips[0];
  const Rect& above = *clips[1];
  const Rect hole{{clips[2]->max.x, below.max.y}, {clips[3]->min.x, above.min.y}};
  EXPECT_EQ(below.Union(above).Union(*clips[2]).Union(*clips[3]), screen);
  EXPECT_EQ(clips[2]->min.y, hole.min.y);
  EXPECT_EQ(clips[3]->max.y, hole.max.y);

  const Rect floor = InPixels(*Floor());
  const Vec2 inset = glm::min(hole.min - floor.min, floor.max - hole.max);
  EXPECT_GE(glm::min(inset.x, inset.y), 0.5f);
  EXPECT_LE(glm::max(inset.x, inset.y), 2.f);
}

TEST_F(StageBackgroundTest, IsDrawnWholeWithoutAFloor) {
  Play(kSketch);
  for (const Board* cell : Match().m_ListBoard) {
    if (cell->m_defaultPanel) cell->m_defaultPanel->m_SpriteRender->color.a = 0.5f;
  }
  EXPECT_EQ(BackgroundClips(), std::vector<std::optional<Rect>>{std::nullopt});
}

}  // namespace
