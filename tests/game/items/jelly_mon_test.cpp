/*
 * Plays small sketched boards to check how a monster fills up on matched pieces, is chosen by a
 * tap, jumps to a tapped cell and is replaced there by a hungry one. The choice and the flight
 * live in static members of JellyMon, so all monsters share them and they can outlast a board. A
 * jump needs its steps in order: bites up to the full count, FullCheck, a tap on the monster, then
 * a tap on the target. The fixture reads the outcome from the scene's arrow, animation and facing
 * as well as from the counters.
 */
#include "game/items/jelly_mon.h"

#include "engine/animation/skeleton.h"
#include "engine/scene/scene_object.h"
#include "game/panels/conveyer_belt_panel.h"
#include "support/stage_test.h"

namespace {

class JellyMonTest : public StageTest {
 protected:
  // Red from 2,1 up makes a match with the red monster; the right keeps a move open.
  static constexpr char kBoard[] = R"(Rmonster R        Y B O P O O Y
                                      G        G        R Y B O B Y O
                                      B        Bmonster O G Y B G P G
                                      Pmonster O        G P O P B G B
                                      moves 10
                                      spawn default columns=)";

  // The cell must hold a monster: for another kind of item the cast gives null, which is
  // dereferenced here.
  static JellyMon& MonsterAt(int x, int y) {
    return *dynamic_cast<JellyMon*>(Cell(x, y).m_item.Get());
  }
  static void Feed(JellyMon& monster, int pieces) {
    for (int i = 0; i < pieces; ++i) monster.EatCount();
  }
  // What a player sees of a full monster: the arrow that asks for a tap.
  static bool ShowsFull(JellyMon& monster) {
    return monster.Object().Find("Actor/Sprite/Pointer")->IsActive();
  }
  static std::string Playing(JellyMon& monster) {
    const PoseAnimation* animation =
        monster.Object().GetComponentInChildren<Skeleton>()->Current(0);
    return animation ? animation->name : "";
  }
  static bool IsChoosing() { return Match().m_TouchState == TouchState::JellyMonDrop; }
  static Vec3 Facing(JellyMon& monster) {
    return monster.Object().Find("Actor/Sprite/Facing")->LocalAngles();
  }
  static int PiecesOnBoard() {
    return static_cast<int>(std::ranges::count_if(
        Match().m_ListBoard, [](const Board* cell) { return static_cast<bool>(cell->m_item); }));
  }
  // The extra frame lets the game act on the tap before a test looks at the result.
  void Tap(Vec2i cell) {
    TapCell(cell);
    Step();
  }
  // Skips the matches: eleven bites are what the first test reaches with 9 fed and 2 eaten.
  // FullCheck then does what would otherwise follow the last bite, so the monster can be chosen by
  // the next tap.
  void FullMonsterAt(Vec2i cell) {
    JellyMon& monster = MonsterAt(cell.x, cell.y);
    Feed(monster, 11);
    monster.FullCheck();
  }
};

TEST_F(JellyMonTest, EatsTheMatchedPiecesAndShowsItIsFullAFrameAfterItsLastBite) {
  Play(kBoard);
  JellyMon& monster = MonsterAt(0, 0);
  // Nine bites are two short, so the tap must choose nothing. The drag then lines up the reds at
  // (1,0) and (2,0) beside the monster, and 9 + 2 makes 11.
  Feed(monster, 9);
  Tap({0, 0});
  EXPECT_FALSE(IsChoosing());

  DragCell({2, 1}, {2, 0});
  EXPECT_FALSE(ShowsFull(monster));
  StepUntil([&] { return Playing(monster) == "eat"; });
  EXPECT_EQ(monster.EatCnt(), 11);
  Step();
  EXPECT_TRUE(ShowsFull(monster));
  Settle();
  // The monster takes part in the match but is not used up by it: the same object still stands in
  // the cell.
  EXPECT_EQ(&MonsterAt(0, 0), &monster);
  EXPECT_EQ(Playing(monster), "play");

  Tap({0, 0});
  EXPECT_TRUE(IsChoosing());
  EXPECT_EQ(JellyMon::m_BrustJellyMon, &monster);
}

TEST_F(JellyMonTest, ASecondTapOnAFullMonsterLetsTheChoiceGo) {
  const struct {
    const char* name;
    Vec2i second;
  } cases[] = {{"the same monster", {0, 0}}, {"another full monster", {0, 3}}};
  for (const auto& test : cases) {
    Play(kBoard);
    FullMonsterAt({0, 0});
    FullMonsterAt({0, 3});
    Tap({0, 0});
    ASSERT_TRUE(IsChoosing()) << test.name;
    Tap(test.second);
    EXPECT_FALSE(IsChoosing()) << test.name;
    EXPECT_FALSE(JellyMon::m_BrustJellyMon) << test.name;
    EXPECT_FALSE(JellyMon::JellyMon_Fly) << test.name;
  }
}

TEST_F(JellyMonTest, ADragOrATapOnAnotherMonsterSendsNoMonster) {
  Play(kBoard);
  FullMonsterAt({0, 0});
  Tap({0, 0});

  // With a monster chosen, a tap on an ordinary piece would send it there. A press that slides on
  // to the next cell must not pass for such a tap.
  finger->Press(ScreenPointOfCell({3, 1}));
  finger->MoveTo(ScreenPointOfCell({4, 1}));
  finger->Lift();
  Step();
  Tap({1, 2});  // A hungry monster.
  EXPECT_FALSE(JellyMon::JellyMon_Fly);
  EXPECT_TRUE(IsChoosing());
  EXPECT_EQ(JellyMon::m_BrustJellyMon, &MonsterAt(0, 0));
}

TEST_F(JellyMonTest, ADragFromAFullMonsterThatSwapsItChoosesNothing) {
  Play(kBoard);
  Cell(2, 1).ItemDestroy();
  // A red monster stands in for the red piece of the board's one planned match, so the drag up is
  // a swap that holds and the full monster moves with it.
  Cell(2, 1).GenItem(ItemType::JellyMon, ColorType::RED);
  FullMonsterAt({2, 1});
  DragCell({2, 1}, {2, 0});
  Settle();
  EXPECT_FALSE(IsChoosing());
  EXPECT_FALSE(JellyMon::m_BrustJellyMon);
}

TEST_F(JellyMonTest, JumpsFacingTheWayItGoes) {
  const struct {
    const char* name;
    Vec2i target;
    Vec3 facing;
  } cases[] = {{"right", {3, 2}, {0, 0, 0}},
               {"same column", {0, 2}, {0, 180, 0}},
               {"left, from a monster on the right", {4, 3}, {0, 180, 0}}};
  for (const auto& test : cases) {
    Play(kBoard);
    // Only the third case starts at (5,1), so that its target in column 4 lies to the left. From
    // (0,0), column 3 is to the right and column 0 is level, which turns the monster by 180
    // degrees just as left does.
    const Vec2i from = test.target.x == 4 ? Vec2i(5, 1) : Vec2i(0, 0);
    Cell(from.x, from.y).ItemDestroy();
    Cell(from.x, from.y).GenItem(ItemType::JellyMon, ColorType::RED);
    FullMonsterAt(from);
    JellyMon& monster = MonsterAt(from.x, from.y);
    Tap(from);
    Tap(test.target);
    EXPECT_TRUE(JellyMon::JellyMon_Fly) << test.name;
    EXPECT_EQ(Facing(monster), test.facing) << test.name;
  }
}

TEST_F(JellyMonTest, LandsWithABlastAndANewHungryMonsterOfTheColourDrawnTakesTheCell) {
  Play(kBoard);
  FullMonsterAt({0, 0});
  JellyMon& flier = MonsterAt(0, 0);
  Tap({0, 0});
  Tap({4, 3});
  StepUntil([] { return !JellyMon::JellyMon_Fly; });
  // Read at the landing, from the monster that flew; the one left in the target cell is looked up
  // only after the board has settled.
  const ColorType drawn = flier.m_Color;
  EXPECT_EQ(Match().m_TouchState, TouchState::Switching);
  Settle();

  JellyMon& landed = MonsterAt(4, 3);
  EXPECT_EQ(landed.m_Color, drawn);
  EXPECT_EQ(landed.EatCnt(), 0);
  EXPECT_FALSE(ShowsFull(landed));
  EXPECT_FALSE(Cell(0, 0).Holds(ItemType::JellyMon));
  EXPECT_FALSE(JellyMon::m_BrustJellyMon);
  // The blast took the five pieces around the landing, and the monster left its cell empty.
  EXPECT_EQ(PiecesOnBoard(), 36 - 5 - 1);
}

TEST_F(JellyMonTest, AMonsterOnJamSpreadsItToTheCellItJumpsTo) {
  Play(R"(Rmonster+jam R Y B O P O O Y
          G            G R Y B O B Y O
          B            B O G Y B G P G
          P            O G P O P B G B
          moves 10
          mission Jam
          spawn default columns=)");
  ASSERT_TRUE(Cell(0, 0).IsJamBoard);
  FullMonsterAt({0, 0});
  Tap({0, 0});
  Tap({4, 3});
  Settle();
  EXPECT_TRUE(Cell(4, 3).IsJamBoard);
  // Two columns from the landing, so the jam has not simply covered the whole row.
  EXPECT_FALSE(Cell(6, 3).IsJamBoard);
}

// A warp's exit and a belt's start make a new monster, which takes over the meal.
TEST_F(JellyMonTest, AFullMonsterThatPassesAWarpOrGoesRoundABeltArrivesFull) {
  const struct {
    const char* name;
    const char* board;
    Vec2i from;
    // Sets the monster moving: bursting the piece at the warp's exit makes room below it, and a
    // turn of the belts takes it from the last belt cell round to the first.
    std::function<void()> pass;
    Vec2i to;
  } cases[] = {
      {"warp",
       R"(R            G R R B P
          Rmonster+in1 Y G B P G
          _            P B P G B
          O+out1       G Y Y O Y
          spawn default columns=)",
       {0, 1},
       [] { Cell(0, 3).Brust({}); },
       {0, 3}},
      {"belt",
       R"(R+belt> G+belt> Bmonster+belt> Y
          G       B       P              O
          Y       Y       O              Y
          spawn default columns=)",
       {2, 0},
       [this] { TurnBelts(); },
       {0, 0}},
  };
  for (const auto& test : cases) {
    Play(test.board);
    FullMonsterAt(test.from);
    test.pass();
    Settle();

    // Looked up afresh, because the monster that arrives is not the object that was filled.
    JellyMon& arrived = MonsterAt(test.to.x, test.to.y);
    EXPECT_EQ(arrived.EatCnt(), 11) << test.name;
    EXPECT_TRUE(ShowsFull(arrived)) << test.name;
    Tap(test.to);
    EXPECT_TRUE(IsChoosing()) << test.name;
  }
}

// Left in the air or chosen by the last stage, a monster would block every monster after it.
TEST_F(JellyMonTest, AStageStartForgetsAMonsterInTheAirAndTheChoice) {
  Play(kBoard);
  FullMonsterAt({0, 0});
  Tap({0, 0});
  Tap({4, 3});
  ASSERT_TRUE(JellyMon::JellyMon_Fly);

  // Starts over while the monster is still in the air, so its landing cannot be what clears the
  // two statics.
  Play(kBoard);
  EXPECT_FALSE(JellyMon::JellyMon_Fly);
  EXPECT_FALSE(JellyMon::m_BrustJellyMon);
  FullMonsterAt({0, 0});
  Tap({0, 0});
  Tap({4, 3});
  EXPECT_TRUE(JellyMon::JellyMon_Fly);
}

}  // namespace
