/*
 * Checks how a jam panel picks its picture, rotation and corner pieces from the jam around it, and
 * how a match spreads jam to new cells. Sketch turns a small map of jam into stage text, and
 * JamTileTest reads the middle cell after one step. JamTest makes a match that starts on one jam
 * cell and follows the mission count and the fading in of the new jam.
 */
#include "game/panels/jam_panel.h"

#include <fmt/core.h>

#include "engine/render/sprite_renderer.h"
#include "support/stage_test.h"

namespace {

// The middle cell of a three by three patch is read. '#' is a cell with jam.
struct TileCase {
  const char* name;
  // Three rows of three with a space between them, so cell (x, y) is character 4 * y + x, and the
  // middle is character 5.
  const char* jam;
  int sprite;
  float rotation;
  // A corner is shown where both sides next to it have jam but the diagonal cell does not: jam
  // above and to the right, with a gap at the top right, lights only the second.
  std::array<bool, 4> corners;  // Top left, top right, bottom right, bottom left.
};

const TileCase kTiles[] = {
    {"ALonePatch", "... .#. ...", 0, 0, {}},
    {"AnEndOpenBelow", "... .#. .#.", 1, 0, {}},
    {"AnEndOpenAbove", ".#. .#. ...", 1, -180, {}},
    {"AStraightAcross", "... ### ...", 3, -90, {}},
    {"ATOpenToTheLeft", ".#. ##. .#.", 4, -180, {true, false, false, true}},
    {"AllRound", "### ### ###", 5, 0, {}},
    {"AllButTheTopLeftCorner", ".## ### ###", 5, 0, {true, false, false, false}},
    {"ACornerFilledIn", ".## .## ...", 2, -270, {}},
    {"ACornerRoundAGap", ".#. .## ...", 2, -270, {false, true, false, false}},
};

// Three rows of pieces that neither match nor let the stage run out of moves.
constexpr const char* kPieces[] = {"R G B", "G B R", "R G B"};

// For "... .#. ..." the second row comes out as "G B+jam R Y"; the column and the row added around
// the patch carry no jam.
std::string Sketch(std::string_view jam) {
  std::string sketch;
  for (int y = 0; y < 3; ++y) {
    std::string row = kPieces[y];
    for (int x = 0; x < 3; ++x) {
      sketch += row.substr(2 * x, 1) + (jam[4 * y + x] == '#' ? "+jam " : " ");
    }
    sketch += "Y\n";
  }
  return sketch + "Y Y O Y\nspawn default columns=";
}

class JamTileTest : public StageTest, public testing::WithParamInterface<TileCase> {};

TEST_P(JamTileTest, ThePictureFollowsTheCoveredNeighbours) {
  const TileCase& test = GetParam();
  Play(Sketch(test.jam));
  const JamPanel& jam = *Cell(1, 1).GetPanel<JamPanel>();
  Step();

  EXPECT_EQ(jam.m_SpriteRender->sprite, jam.List_Sprite[test.sprite]);
  // The rotation is compared exactly as set, so -270 and 90 are not the same here.
  EXPECT_EQ(jam.m_SpriteRender->Object().LocalRotation(), test.rotation);
  for (int corner = 0; corner < 4; ++corner) {
    EXPECT_EQ(jam.List_SpriteEdge[corner]->IsActiveSelf(), test.corners[corner]) << corner;
  }
}

INSTANTIATE_TEST_SUITE_P(, JamTileTest, testing::ValuesIn(kTiles),
                         [](const auto& test) { return test.param.name; });

class JamTest : public StageTest {};

TEST_F(JamTest, AMatchOverJamSpreadsItAndOnlyTheNewJamCounts) {
  Play(R"(R+jam R G R Y
          Y     Y B Y O
          spawn default columns=
          mission Jam)");
  const int before = Missions().GetMissionLeftCnt(MissionKind::Jam);

  // The top row becomes R R R G. Of the three burst cells only (0, 0) had jam, so two are new and
  // the count falls by 2.
  Swap({2, 0}, {3, 0});

  EXPECT_TRUE(Shows("jam jam jam G"));
  EXPECT_EQ(before - Missions().GetMissionLeftCnt(MissionKind::Jam), 2);
  const SpriteRenderer& laid = *Cell(2, 0).GetPanel<JamPanel>()->m_SpriteRender;
  // New jam starts partly transparent and must be fully opaque half a second later.
  EXPECT_LT(laid.color.a, 1);
  StepSeconds(0.5f);
  EXPECT_EQ(laid.color.a, 1);
}

}  // namespace
