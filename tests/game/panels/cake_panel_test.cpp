/*
 * Plays a two by two cake from its first hit to the blast at the eighth, checking score, hit
 * points and pictures on the way. SetUp lays a new cake for each test, Hit bursts one cell and
 * lets the stage settle, and Quarter reaches the panel in a cell. The hits of all four quarters
 * add up in the top left one's CakeBrustCnt, while each quarter keeps its own Defence.
 * CakePanelAbility is static, so its value outlives a single cake.
 */
#include "game/panels/cake_panel.h"

#include "engine/render/sprite_renderer.h"
#include "support/stage_test.h"

namespace {

class CakeTest : public StageTest {
 protected:
  void SetUp() override {
    Play(R"(cakeA cakeB R G
            cakeC cakeD G R
            Y     B     Y B
            spawn default columns=)");
  }

  using StageTest::Play;

  // The cell must still hold a quarter, since the result of GetPanel is dereferenced unchecked.
  static CakePanel& Quarter(int x, int y) { return *Cell(x, y).GetPanel<CakePanel>(); }

  // One hit on the cell itself, played out.
  void Hit(int x, int y) {
    Cell(x, y).PanelBrust(nullptr);
    Settle();
  }
};

TEST_F(CakeTest, TheEighthHitSetsTheCakeOffAndItsBlastClearsTheBoard) {
  // Read up front, because the blast has removed this quarter by the time of the last check.
  const int hitScore = Quarter(0, 0).DestoryScore;
  // Three quarters are hit twice and (1, 1) once, which makes seven; one more hit there sets the
  // cake off.
  const Vec2i order[] = {{0, 0}, {1, 0}, {0, 1}, {1, 1}, {0, 0}, {1, 0}, {0, 1}};
  for (Vec2i cell : order) Hit(cell.x, cell.y);

  EXPECT_TRUE(Shows(R"(cakeA-1 cakeB-1
                       cakeC-1 cakeD2)"));
  EXPECT_EQ(Quarter(0, 0).Defence, -1);
  EXPECT_EQ(Quarter(0, 0).CakeBrustCnt, 7);
  EXPECT_EQ(Match().GameScore, 7 * hitScore);

  Hit(1, 1);
  EXPECT_TRUE(Shows(R"(~ ~ ~ ~
                       ~ ~ ~ ~
                       ~ ~ ~ ~)"));
  EXPECT_FALSE(Cell(0, 0).IsCakeBoard);
  EXPECT_FALSE(Cell(1, 1).IsCakeBoard);
  EXPECT_FALSE(CakePanel::CakePanelAbility);
  EXPECT_GT(Match().GameScore, 8 * hitScore);
}

TEST_F(CakeTest, EveryQuarterCountsOnTheTopLeftOneAndShowsItsHitPoints) {
  Hit(1, 1);
  Hit(1, 0);
  EXPECT_EQ(Quarter(0, 0).CakeBrustCnt, 2);
  for (Vec2i cell : {Vec2i{1, 0}, Vec2i{0, 1}, Vec2i{1, 1}}) {
    EXPECT_EQ(Quarter(cell.x, cell.y).CakePanel_A, &Quarter(0, 0));
  }
  // A quarter starts at 3 and shows List_Sprite[Defence - 1]: the hit one is at 2 and shows index
  // 1, the untouched one still shows index 2.
  const CakePanel& hit = Quarter(1, 1);
  EXPECT_EQ(hit.Defence, 2);
  EXPECT_EQ(hit.m_SpriteRender->sprite, hit.List_Sprite[1]);
  EXPECT_EQ(Quarter(0, 1).m_SpriteRender->sprite, Quarter(0, 1).List_Sprite[2]);
}

TEST_F(CakeTest, ASpentQuarterTakesNoMoreHits) {
  // From 2 a hit goes straight to -1, not to 1, and the spent quarter stays in its cell.
  Quarter(0, 0).Defence = 2;
  Hit(0, 0);
  EXPECT_EQ(Quarter(0, 0).Defence, -1);
  const int score = Match().GameScore;

  Hit(0, 0);
  EXPECT_EQ(Quarter(0, 0).CakeBrustCnt, 1);
  EXPECT_EQ(Match().GameScore, score);
}

TEST_F(CakeTest, AQuarterOfOneHitPointGoesAtItsFirstHit) {
  Quarter(1, 0).Defence = 1;
  Hit(1, 0);
  EXPECT_EQ(Cell(1, 0).GetPanel<CakePanel>(), nullptr);
  EXPECT_EQ(Quarter(0, 0).CakeBrustCnt, 1);
}

TEST_F(CakeTest, WhileACakeGoesOffOnlyBurstsInItsOwnCellsCount) {
  CakePanel::CakePanelAbility = true;
  // The burst comes from (2, 0), outside the cake, so it is refused while the flag is up; the null
  // origin in Hit stands for the cell itself.
  Cell(1, 0).PanelBrust(&Cell(2, 0));
  Settle();
  EXPECT_EQ(Quarter(1, 0).Defence, 3);

  Hit(1, 0);
  EXPECT_EQ(Quarter(1, 0).Defence, 2);
  CakePanel::CakePanelAbility = false;
}

// A stage left in the middle of a blast must not leave the next one's cakes deaf.
TEST_F(CakeTest, ANewStageForgetsABlastThatWasCutShort) {
  CakePanel::CakePanelAbility = true;
  Play(R"(cakeA cakeB
          cakeC cakeD)");
  EXPECT_FALSE(CakePanel::CakePanelAbility);
}

}  // namespace
