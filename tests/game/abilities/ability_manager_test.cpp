/*
 * Sets off abilities on small boards drawn as text and checks which cells they clear and when. A
 * test plays a sketch, places special pieces, holds them still, and fires by bursting a cell,
 * dragging a pair or starting one of the manager's routines. Then it either settles the board and
 * compares it with a picture, or samples the bursting cells with `BurstTimes`. Coordinates count
 * from the top left, x to the right and y downwards.
 */
#include "game/abilities/ability_manager.h"

#include <array>

#include "engine/render/sprite_renderer.h"
#include "engine/scene/scene_object.h"
#include "game/items/item.h"
#include "support/stage_test.h"

namespace {

using enum ItemType;

// A board of plain pieces that stay where they are, so that what an ability clears stays empty.
class AbilityTest : public StageTest {
 protected:
  void PlayStill() {
    // The last line names no columns for spawning, so no new pieces drop into the gaps.
    Play(R"(. . . . .
            . . . . .
            . . . . .
            . . . . .
            . . . . .
            spawn default columns=)");
  }

  static void Place(Vec2i at, ItemType type, ColorType color = ColorType::RED) {
    Cell(at.x, at.y).GenItem(type, color);
  }

  // Reaches the pieces that are on the board when it runs, so it has to come after the last
  // `Place`; a piece generated later could still fall into a gap.
  static void HoldStill() {
    for (Board* cell : Match().m_ListBoard) {
      if (cell->m_item) cell->m_item->Drop = false;
    }
  }

  static AbilityManager& Abilities() { return *AbilityManager::Instance; }

  // Seconds from now until each cell first begins to burst; -1 for those that never do.
  std::array<float, MatchDefine::CellCount> BurstTimes(float seconds) {
    std::array<float, MatchDefine::CellCount> times;
    times.fill(-1);
    const double start = Clock::Now();
    for (int tick = 0; tick <= Clock::TicksFor(seconds); ++tick) {
      for (const Board* cell : Match().m_ListBoard) {
        // A time that is set is kept, because a burst lasts beyond the tick in which it begins.
        if (cell->IsItemBrusting && times[cell->Index()] < 0) {
          times[cell->Index()] = static_cast<float>(Clock::Now() - start);
        }
      }
      Step();
    }
    return times;
  }

  // Plays the drag up to the moment the pair fires.
  void SwapUntilFired(Vec2i from, Vec2i to) {
    DragCell(from, to);
    // The drag does not start the switch at once. Without waiting for its start, the wait for its
    // end could be over immediately.
    StepUntil([] { return Match().isSwitching; });
    StepUntil([] { return !Match().isSwitching; });
  }

  static float TimeAt(const std::array<float, MatchDefine::CellCount>& times, int x, int y) {
    return times[x + MatchDefine::MaxX * y];
  }
};

// Bursts are seen once a tick, so a time can be off by up to this much.
constexpr float kTick = Clock::kTickSeconds;

enum class Fire { Burst, Swap, Hammer, CrossBomb };

// One ability and the cells it has to empty. A single piece or a booster needs just B; a pair also
// needs A, from which its piece is dragged onto B.
struct ClearCase {
  const char* name;
  Fire fire;
  ItemType target;  // On B, the cell that is dragged onto or tapped.
  Vec2i B;
  ItemType dragged = None;  // On A, for a pair.
  Vec2i A = {};
  const char* cleared = "";
};

// In the pictures ~ is a cleared cell and . a piece that stays, and a picture may have fewer rows
// than the board. A bomb clears the cells whose distances in x and y add up to at most 2. A pair
// works around B whatever way its lines point: two Line_X in the corner still clear a row and a
// column. Two bombs reach 3 cells in both directions, which makes 4 by 4 in the corner.
const ClearCase kClearCases[] = {
    {"RowAtTheCentre",
     Fire::Burst,
     Line_X,
     {2, 2},
     None,
     {},
     R"(. . . . .
        . . . . .
        ~ ~ ~ ~ ~
        . . . . .
        . . . . .)"},
    {"RowAtACorner",
     Fire::Burst,
     Line_X,
     {0, 0},
     None,
     {},
     R"(~ ~ ~ ~ ~
        . . . . .
        . . . . .)"},
    {"ColumnAtTheCentre",
     Fire::Burst,
     Line_Y,
     {2, 2},
     None,
     {},
     R"(. . ~ . .
        . . ~ . .
        . . ~ . .
        . . ~ . .
        . . ~ . .)"},
    {"ColumnAtACorner",
     Fire::Burst,
     Line_Y,
     {4, 4},
     None,
     {},
     R"(. . . . ~
        . . . . ~
        . . . . ~
        . . . . ~
        . . . . ~)"},
    {"DiagonalsAtTheCentre",
     Fire::Burst,
     Line_C,
     {2, 2},
     None,
     {},
     R"(~ . . . ~
        . ~ . ~ .
        . . ~ . .
        . ~ . ~ .
        ~ . . . ~)"},
    {"DiagonalsAtACorner",
     Fire::Burst,
     Line_C,
     {0, 4},
     None,
     {},
     R"(. . . . ~
        . . . ~ .
        . . ~ . .
        . ~ . . .
        ~ . . . .)"},
    {"BombAtTheCentre",
     Fire::Burst,
     Bomb,
     {2, 2},
     None,
     {},
     R"(. . ~ . .
        . ~ ~ ~ .
        ~ ~ ~ ~ ~
        . ~ ~ ~ .
        . . ~ . .)"},
    {"BombAtACorner",
     Fire::Burst,
     Bomb,
     {0, 0},
     None,
     {},
     R"(~ ~ ~ . .
        ~ ~ . . .
        ~ . . . .
        . . . . .)"},
    {"TwoLinesAtTheCentre",
     Fire::Swap,
     Line_Y,
     {2, 2},
     Line_X,
     {1, 2},
     R"(. . ~ . .
        . . ~ . .
        ~ ~ ~ ~ ~
        . . ~ . .
        . . ~ . .)"},
    {"TwoLinesAtACorner",
     Fire::Swap,
     Line_X,
     {0, 0},
     Line_X,
     {0, 1},
     R"(~ ~ ~ ~ ~
        ~ . . . .
        ~ . . . .
        ~ . . . .
        ~ . . . .)"},
    {"CrossAndLineAtTheCentre",
     Fire::Swap,
     Line_C,
     {2, 2},
     Line_Y,
     {2, 1},
     R"(~ . ~ . ~
        . ~ ~ ~ .
        ~ ~ ~ ~ ~
        . ~ ~ ~ .
        ~ . ~ . ~)"},
    {"TwoCrossesAtACorner",
     Fire::Swap,
     Line_C,
     {4, 0},
     Line_C,
     {3, 0},
     R"(~ ~ ~ ~ ~
        . . . ~ ~
        . . ~ . ~
        . ~ . . ~
        ~ . . . ~)"},
    {"BombAndLineAtTheCentre",
     Fire::Swap,
     Bomb,
     {2, 2},
     Line_X,
     {1, 2},
     R"(. ~ ~ ~ .
        ~ ~ ~ ~ ~
        ~ ~ ~ ~ ~
        ~ ~ ~ ~ ~
        . ~ ~ ~ .)"},
    {"LineAndBombAtACorner",
     Fire::Swap,
     Line_Y,
     {0, 0},
     Bomb,
     {1, 0},
     R"(~ ~ ~ ~ ~
        ~ ~ ~ ~ ~
        ~ ~ . . .
        ~ ~ . . .
        ~ ~ . . .)"},
    {"BombAndCrossAtTheCentre",
     Fire::Swap,
     Line_C,
     {2, 2},
     Bomb,
     {2, 3},
     R"(~ ~ . ~ ~
        ~ ~ ~ ~ ~
        . ~ ~ ~ .
        ~ ~ ~ ~ ~
        ~ ~ . ~ ~)"},
    {"BombAndCrossAtACorner",
     Fire::Swap,
     Line_C,
     {0, 0},
     Bomb,
     {0, 1},
     R"(~ ~ . . .
        ~ ~ ~ . .
        . ~ ~ ~ .
        . . ~ ~ ~
        . . . ~ ~)"},
    {"TwoBombsAtACorner",
     Fire::Swap,
     Bomb,
     {0, 0},
     Bomb,
     {1, 0},
     R"(~ ~ ~ ~ .
        ~ ~ ~ ~ .
        ~ ~ ~ ~ .
        ~ ~ ~ ~ .
        . . . . .)"},
    {"HammerAtTheCentre",
     Fire::Hammer,
     Normal,
     {2, 2},
     None,
     {},
     R"(. . . . .
        . . . . .
        . . ~ . .
        . . . . .)"},
    {"BombBoosterAtTheCentre",
     Fire::CrossBomb,
     Normal,
     {2, 2},
     None,
     {},
     R"(. . ~ . .
        . . ~ . .
        ~ ~ ~ ~ ~
        . . ~ . .
        . . ~ . .)"},
    {"BombBoosterAtACorner",
     Fire::CrossBomb,
     Normal,
     {4, 0},
     None,
     {},
     R"(~ ~ ~ ~ ~
        . . . . ~
        . . . . ~
        . . . . ~
        . . . . ~)"},
};

class ClearTest : public AbilityTest, public testing::WithParamInterface<ClearCase> {};

TEST_P(ClearTest, ClearsItsCellsAndNoOthers) {
  const ClearCase& test = GetParam();
  PlayStill();
  // For Normal, the plain piece from the sketch is what gets hit.
  if (test.target != Normal) Place(test.B, test.target);
  // Another colour than the target's default red, so the two do not match by colour.
  if (test.dragged != None) Place(test.A, test.dragged, ColorType::BLUE);
  // Has to follow the placing and precede the firing, or pieces would fall into the gaps and spoil
  // the picture.
  HoldStill();

  Board& cell = Cell(test.B.x, test.B.y);
  // A burst starts on the cell itself, while a swap goes through the same drag a player makes. The
  // boosters are routines and need the manager to run them.
  switch (test.fire) {
    case Fire::Burst: cell.Brust({.sound = true}); break;
    case Fire::Swap: DragCell(test.A, test.B); break;
    case Fire::Hammer: Abilities().StartRoutine(Abilities().Hammer(cell, {})); break;
    case Fire::CrossBomb: Abilities().StartRoutine(Abilities().CrossBomb(cell, {})); break;
  }
  Settle();
  EXPECT_TRUE(Shows(test.cleared));
}

// GoogleTest builds the test names from these, so they have to be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(, ClearTest, testing::ValuesIn(kClearCases),
                         [](const auto& test) { return test.param.name; });

TEST_F(AbilityTest, AWalkKeepsItsPaceFromCellToCell) {
  PlayStill();
  Place({0, 0}, Line_X);
  Place({0, 1}, Line_C);
  HoldStill();

  Cell(0, 0).Brust({.sound = true});
  Cell(0, 1).Brust({.sound = true});
  const auto times = BurstTimes(1);
  for (int k = 1; k <= 4; ++k) {
    SCOPED_TRACE(k);
    // The first cell beside the start bursts at once and each further one a delay later: k = 3
    // comes after two delays.
    EXPECT_NEAR(TimeAt(times, k, 0), (k - 1) * AbilityManager::SerialBrustDelay, kTick);
    // The diagonal from (0, 1) leaves the board after (3, 4), so it has no fourth cell.
    if (k < 4) {
      EXPECT_NEAR(TimeAt(times, k, k + 1), (k - 1) * AbilityManager::DiagonalBrustDelay, kTick);
    }
  }
}

TEST_F(AbilityTest, ABombFlashesThenBlowsItsRingAndThenItsTips) {
  PlayStill();
  Place({2, 2}, Bomb);
  HoldStill();

  Cell(2, 2).Brust({.sound = true});
  const auto times = BurstTimes(1.5f);
  // The ring is the eight neighbours, diagonal ones included. The tips lie two cells away in a
  // straight line and follow 0.1 s later.
  EXPECT_NEAR(TimeAt(times, 1, 1), 0.6f, kTick);
  EXPECT_NEAR(TimeAt(times, 3, 2), 0.6f, kTick);
  EXPECT_NEAR(TimeAt(times, 2, 0), 0.7f, kTick);
  EXPECT_NEAR(TimeAt(times, 4, 2), 0.7f, kTick);
}

// Its ring may cross holes and empty floors that never look busy, so the board must not settle
// between the ring and the tips: a step that then began would find its pieces bursting.
TEST_F(AbilityTest, ABombKeepsTheBoardFromSettlingUntilItsTipsHaveBurst) {
  // Lies between the ring at 0.6 s and the tips at 0.7 s. The further 0.15 s leads to 0.8 s, when
  // the tips have burst.
  constexpr float kBeforeTips = 0.65f;
  constexpr float kAfterTips = 0.15f;
  PlayStill();
  Place({2, 2}, Bomb);
  HoldStill();

  Cell(2, 2).Brust({.sound = true});
  StepSeconds(kBeforeTips);
  EXPECT_TRUE(AbilityManager::IsWalking());
  StepSeconds(kAfterTips);
  EXPECT_FALSE(AbilityManager::IsWalking());
}

TEST_F(AbilityTest, TwoLinesLeapTogetherBeforeTheyFire) {
  PlayStill();
  Place({2, 2}, Line_Y);
  Place({1, 2}, Line_X, ColorType::GREEN);
  HoldStill();

  SwapUntilFired({1, 2}, {2, 2});
  const auto times = BurstTimes(1);
  // The neighbours of the centre go first, on the row and on the column alike, and the cells two
  // away follow one delay later.
  EXPECT_NEAR(TimeAt(times, 3, 2), 0.4f, kTick);
  EXPECT_NEAR(TimeAt(times, 2, 1), 0.4f, kTick);
  EXPECT_NEAR(TimeAt(times, 2, 0), 0.4f + AbilityManager::SerialBrustDelay, kTick);
  EXPECT_NEAR(TimeAt(times, 4, 2), 0.4f + AbilityManager::SerialBrustDelay, kTick);
}

TEST_F(AbilityTest, TwoBombsBlowRingAfterRingAroundTheCellDraggedOnto) {
  // Seven by seven, so that three whole rings fit around the centre at (3, 3).
  Play(R"(. . . . . . .
          . . . . . . .
          . . . . . . .
          . . . . . . .
          . . . . . . .
          . . . . . . .
          . . . . . . .
          spawn default columns=)");
  Place({3, 3}, Bomb);
  Place({2, 3}, Bomb, ColorType::GREEN);
  HoldStill();

  SwapUntilFired({2, 3}, {3, 3});
  // Unlike a bomb with a line, two bombs do not hold the board through this flag.
  EXPECT_FALSE(Match().SpecialEffect);
  const auto times = BurstTimes(1.5f);
  // A cell's ring is the larger of its distances in x and y: (4, 4) is in the first, (5, 1) in the
  // second and (6, 6) in the third, each 0.1 s after the one before.
  EXPECT_NEAR(TimeAt(times, 4, 4), 0.9f, kTick);
  EXPECT_NEAR(TimeAt(times, 5, 1), 1.0f, kTick);
  EXPECT_NEAR(TimeAt(times, 6, 6), 1.1f, kTick);
}

TEST_F(AbilityTest, ABombAndALineHoldTheBoardStillUntilTheirBandsHaveSetOut) {
  PlayStill();
  Place({2, 2}, Bomb);
  Place({1, 2}, Line_Y, ColorType::GREEN);
  HoldStill();

  SwapUntilFired({1, 2}, {2, 2});
  EXPECT_TRUE(Match().SpecialEffect);
  const auto times = BurstTimes(1.1f);
  // About 1.1 s after firing the flag is still up, and the 0.15 s that follow must see it fall.
  EXPECT_TRUE(Match().SpecialEffect);
  StepSeconds(0.15f);
  EXPECT_FALSE(Match().SpecialEffect);

  // The side lanes keep pace with the middle one, which starts a cell further out.
  EXPECT_NEAR(TimeAt(times, 2, 1), 0.7f, kTick);
  EXPECT_NEAR(TimeAt(times, 2, 0), 0.7f + AbilityManager::SerialBrustDelay, kTick);
  for (const int y : {0, 1}) {
    // Times differ by whole ticks, and one tick may come out slightly above kTick in floats. One
    // and a half lets one tick pass but not two.
    EXPECT_NEAR(TimeAt(times, 1, y), TimeAt(times, 2, y), kTick * 1.5f) << y;
    EXPECT_NEAR(TimeAt(times, 3, y), TimeAt(times, 2, y), kTick * 1.5f) << y;
  }
}

// The piece that was dragged goes while the pair leaps together.
TEST_F(AbilityTest, APairWhosePartnerHasGoneStillFiresAndLetsTheBoardRest) {
  // Each picture is what the pair clears with both pieces present, so losing one must change
  // nothing.
  const struct {
    const char* name;
    ItemType dragged;
    ItemType target;
    const char* cleared;
  } pairs[] = {
      {"two lines", Line_X, Line_Y, ". . ~ . .\n . . ~ . .\n ~ ~ ~ ~ ~\n . . ~ . .\n . . ~ . ."},
      {"line and bomb", Line_X, Bomb, ". ~ ~ ~ .\n ~ ~ ~ ~ ~\n ~ ~ ~ ~ ~\n ~ ~ ~ ~ ~\n . ~ ~ ~ ."},
      {"two bombs", Bomb, Bomb, "~ ~ ~ ~ ~\n ~ ~ ~ ~ ~\n ~ ~ ~ ~ ~\n ~ ~ ~ ~ ~\n ~ ~ ~ ~ ~"},
  };
  for (const auto& pair : pairs) {
    SCOPED_TRACE(pair.name);
    PlayStill();
    Place({2, 2}, pair.target);
    Place({1, 2}, pair.dragged, ColorType::BLUE);
    HoldStill();

    SwapUntilFired({1, 2}, {2, 2});
    // Falls inside the leap: two lines need 0.4 s before their first burst, and the pairs with a
    // bomb need longer.
    StepSeconds(0.2f);
    Cell(1, 2).ItemDestroy();
    Settle();
    EXPECT_TRUE(Shows(pair.cleared));
    // If the flag stayed up after the partner's loss, the board would be held for good.
    EXPECT_FALSE(Match().SpecialEffect);
  }
}

TEST_F(AbilityTest, AWalkStopsAtASpiralAndTheOtherSideGoesOn) {
  Play(R"(. . .      . .
          . . spiral . .
          . . .      . .
          spawn default columns=)");
  Place({1, 1}, Line_X);
  HoldStill();

  Cell(1, 1).Brust({.sound = true});
  Settle();
  // The walk to the left clears (0, 1). The one to the right meets the spiral next door, so the
  // two pieces behind it stay.
  EXPECT_TRUE(Shows(R"(. . . . .
                       ~ ~ % . .
                       . . . . .)"));
}

// A pair that neither piece accepts is an ordinary swap, which here makes no match and goes back.
TEST_F(AbilityTest, OnlyTheAcceptedPairsCombine) {
  const struct {
    ItemType dragged;
    ItemType target;
    bool combines;
  } pairs[] = {
      {Line_X, Line_Y, true},   {Line_C, Line_X, true},       {Line_X, Line_C, true},
      {Bomb, Butterfly, true},  {Butterfly, Butterfly, true}, {Normal, Rainbow, true},
      {Rainbow, Donut, false},  {Butterfly, Normal, false},   {Normal, Line_X, false},
      {BonusBomb, Bomb, false},
  };
  for (const auto& pair : pairs) {
    SCOPED_TRACE(testing::Message()
                 << static_cast<int>(pair.dragged) << " onto " << static_cast<int>(pair.target));
    // No three in a line here, and none after the swap either, so an ordinary swap goes back.
    Play(R"(R G B R G
            G B R G B
            B R G B R
            spawn default columns=)");
    if (pair.target != Normal) Place({2, 1}, pair.target);
    // The sketch has no yellow, so the dragged piece cannot complete a match where it lands.
    if (pair.dragged != Normal) Place({1, 1}, pair.dragged, ColorType::YELLOW);
    HoldStill();
    // The move count tells the two outcomes apart: a pair that combines costs one move, a swap
    // that goes back costs nothing.
    const int moves = Match().m_CSD->limit_Move;

    Swap({1, 1}, {2, 1});
    EXPECT_EQ(Match().m_CSD->limit_Move, pair.combines ? moves - 1 : moves);
  }
}

// The piece that accepts the pair counts for the pair's mission too; its partner only for its own.
TEST_F(AbilityTest, APairCountsForTheMissionsOfItsPiecesAndOfThePair) {
  // Well above the highest count in the table, so no mission is fulfilled along the way.
  constexpr int kGoal = 9;
  const struct {
    const char* name;
    ItemType dragged;
    ItemType target;
    // The missions to set up, with what the swap should add to each. An entry of 0 is a pair
    // mission that must not be credited, such as Cross_Line for two crosses.
    std::vector<std::pair<const char*, int>> counted;
  } pairs[] = {
      {"two lines", Line_Y, Line_X, {{"Line", 2}, {"Line_Line", 1}}},
      {"line onto cross", Line_X, Line_C, {{"Line", 1}, {"Cross", 1}, {"Cross_Line", 1}}},
      {"two crosses", Line_C, Line_C, {{"Cross", 2}, {"Cross_Cross", 1}, {"Cross_Line", 0}}},
      {"bomb onto cross", Bomb, Line_C, {{"Bomb", 1}, {"Bomb_Cross", 1}, {"Cross", 1}}},
      {"line onto bomb", Line_X, Bomb, {{"Bomb", 1}, {"Bomb_Line", 1}, {"Line", 1}}},
      {"two bombs", Bomb, Bomb, {{"Bomb", 2}, {"Bomb_Bomb", 1}, {"Bomb_Line", 0}}},
  };
  for (const auto& pair : pairs) {
    SCOPED_TRACE(pair.name);
    std::string sketch = ". . . . .\n . . . . .\n . . . . .\n spawn default columns=\n";
    // The missions are written in table order, and the comparison below relies on finding them in
    // that order.
    for (const auto& [kind, count] : pair.counted) {
      sketch += std::string("mission ") + kind + " " + std::to_string(kGoal) + "\n";
    }
    Play(sketch);
    Place({2, 1}, pair.target);
    Place({1, 1}, pair.dragged, ColorType::BLUE);
    HoldStill();

    Swap({1, 1}, {2, 1});
    const auto& goals = Missions().List_MsInfo_PC;
    // Stops here if the numbers differ, since the loop reads both lists with one index.
    ASSERT_EQ(goals.size(), pair.counted.size());
    for (size_t i = 0; i < goals.size(); ++i) {
      // Goals count down: two lines leave 7 of 9 on Line, which makes 2 counted.
      EXPECT_EQ(kGoal - goals[i].count, pair.counted[i].second) << pair.counted[i].first;
    }
  }
}

TEST_F(AbilityTest, LightningStrikesEveryPieceOfTheColourButTheShieldedOnes) {
  Play(R"(R G B R
          G R Rmonster
          R B R
          spawn default columns=)");
  HoldStill();
  // Red like the struck colour, so without the cage this piece would be cleared as well.
  Board& caged = Cell(0, 2);
  Panel& cage = caged.Object().AddComponent<Panel>();
  cage.m_PanelType = PanelType::Bottle_Cage;
  caged.m_listPanel.push_back(&cage);
  const int combo = Match().ComboCnt;

  Abilities().StartRoutine(Abilities().ColorThunder(Cell(3, 0), {}));
  // Checked before any step: the combo rises as soon as the routine starts, and by one for the
  // whole strike, not once per piece.
  EXPECT_EQ(Match().ComboCnt, combo + 1);
  Settle();
  // Four of the six red pieces go, the struck one included. The monster and the caged piece keep
  // theirs.
  EXPECT_TRUE(Shows(R"(~ G B ~
                       G ~ Rmonster
                       R+bottle B ~)"));
  // The list holds the address of a panel added by hand, so it is emptied before the stage is
  // taken down.
  caged.m_listPanel.clear();
}

TEST_F(AbilityTest, AWalkThatReachesATreeHitsItAndStops) {
  PlayStill();
  Place({0, 3}, Line_X);
  HoldStill();
  // Two cells from the start, so the walk first clears (1, 3) and then has the tree before it.
  Board& wooded = Cell(2, 3);
  Panel& tree = wooded.Object().AddComponent<Panel>();
  tree.m_PanelType = PanelType::S_Tree;
  wooded.m_listPanel.push_back(&tree);

  Cell(0, 3).Brust({.sound = true});
  Settle();
  // The tree stays after the hit, and the two pieces behind it are not reached.
  EXPECT_TRUE(Shows(R"(. . . . .
                       . . . . .
                       . . . . .
                       ~ ~ tree . .)"));
  wooded.m_listPanel.clear();
}

TEST_F(AbilityTest, LightningOnACellThatHasLostItsPieceStrikesNothing) {
  Play(R"(R G R
          G R G
          spawn default columns=)");
  HoldStill();
  // With its piece goes the colour to strike, so the red pieces at (2, 0) and (1, 1) must survive.
  Cell(0, 0).ItemDestroy();

  Abilities().StartRoutine(Abilities().ColorThunder(Cell(0, 0), {}));
  Settle();
  EXPECT_TRUE(Shows(R"(~ G R
                       G R G)"));
}

TEST_F(AbilityTest, AShakeMovesEveryPictureAlikeAndPutsItBack) {
  constexpr float kPower = 0.05f;
  PlayStill();
  // The shake moves the pictures inside the pieces, so the offset is read from the sprite's
  // object. Opposite corners stand for the whole board.
  const SceneObject& first = Cell(0, 0).m_item->m_SpriteRender->Object();
  const SceneObject& last = Cell(4, 4).m_item->m_SpriteRender->Object();

  Abilities().Shake(kPower);
  // The offset is read before the step, so it has to be there as soon as the shake is called. The
  // sixth step then puts the pictures back.
  for (int frame = 0; frame < 6; ++frame) {
    const Vec3 offset = first.LocalPosition();
    EXPECT_EQ(offset, last.LocalPosition());
    // The lower bound makes sure that the picture visibly moves in each of these frames.
    EXPECT_GE(std::abs(offset.x), 0.02f);
    EXPECT_LE(std::abs(offset.x), kPower);
    EXPECT_LE(std::abs(offset.y), kPower);
    Step();
  }
  EXPECT_EQ(Vec2(first.LocalPosition()), Vec2(0));
}

}  // namespace
