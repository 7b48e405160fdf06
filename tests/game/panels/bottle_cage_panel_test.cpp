/*
 * Checks that keys, and not ordinary bursts, open the jars on a board. One fixed move bursts a red
 * key, which flies to the jars and takes a padlock off each; the cases differ only in the row of
 * jars below. Keys and jars are tracked in static members, which are compared once the flights are
 * over.
 */
#include "game/panels/bottle_cage_panel.h"

#include <fmt/core.h>

#include "game/items/blocker_items.h"
#include "game/panels/ice_cream_panel.h"
#include "support/stage_test.h"

namespace {

// A red key at the top left bursts with the move. The jars wait in the third row.
constexpr char kKeyMove[] = "Rkey R Y G\nB O R P\n";
// Brings the red of the second row up beside the key and the red next to it, which completes
// three.
constexpr Vec2i kFrom{2, 0};
constexpr Vec2i kTo{2, 1};
// A key flies for 0.8 s, and stays hidden for a second after it lands.
constexpr float kKeyFlight = 0.8f;
constexpr float kFlownKeyLingers = 1;

struct KeyCase {
  const char* name;
  const char* jars;
  const char* after;
  // Padlocks taken off in all, not jars freed: two jars that lose one each make 2.
  int opened;
  int keysLeft;
};

const KeyCase kCases[] = {
    {"TakesAPadlockOffEveryJar", "G+bottle2 B+bottle3", "G+bottle B+bottle2", 2, 0},
    {"FreesThePieceOfAJarAtItsLastPadlock", "G+bottle B+bottle2", "G B+bottle", 2, 0},
    {"TurnsTheKeysLeftIntoPiecesWhenTheLastJarOpens", "G+bottle Ykey Bkey", "G Y B", 1, 0},
    {"LeavesTheOtherKeysWhileAJarStaysShut", "G+bottle2 Ykey", "G+bottle Ykey", 1, 1},
    {"OnlyShinesWhenThereIsNoJar", "G Ykey", "G Ykey", 0, 1},
};

class KeyBurstTest : public StageTest, public testing::WithParamInterface<KeyCase> {};

TEST_P(KeyBurstTest, WhenItsMatchBursts) {
  const KeyCase& test = GetParam();
  Play(fmt::format("{}{}\nspawn default columns=\nmission Bottle\nmission Red 99", kKeyMove,
                   test.jars));
  const int before = Missions().GetMissionLeftCnt(MissionKind::Bottle);

  Swap(kFrom, kTo);

  EXPECT_TRUE(Shows(fmt::format("~ ~ ~ G\nB O Y P\n{}", test.after)));
  EXPECT_EQ(before - Missions().GetMissionLeftCnt(MissionKind::Bottle), test.opened);
  // A used key still counts while it stays hidden after landing, so the tally is read only after
  // that.
  StepSeconds(kFlownKeyLingers);
  EXPECT_EQ(KeyItem::m_Count, test.keysLeft);
  // A jar that has opened must be gone from the list, leaving neither a null nor an entry without
  // padlocks.
  for (const BottleCagePanel* jar : Board::ListBottlePanel) {
    ASSERT_TRUE(jar);
    EXPECT_GT(jar->Defence, 0);
  }
}

INSTANTIATE_TEST_SUITE_P(, KeyBurstTest, testing::ValuesIn(kCases),
                         [](const auto& test) { return test.param.name; });

using BottleCageTest = StageTest;

TEST_F(BottleCageTest, NoBurstReachesIt) {
  Play("R+bottle2 G P O\nY Y B Y\nspawn default columns=");

  Cell(0, 0).PanelBrust(nullptr);
  Cell(0, 0).PanelBrust(&Cell(1, 0));
  Settle();

  EXPECT_TRUE(Shows("R+bottle2"));
}

TEST_F(BottleCageTest, KeepsTheIceCreamBeneathWhole) {
  Play("cream2+bottle G P O\nY Y B Y\nspawn default columns=");
  // The flag is static and may still be set from elsewhere, so it is cleared for the check below
  // to mean something.
  IceCreamPanel::m_IceCreamBrust = false;

  // Starts as true, so only a call back with false can make the test pass.
  bool wasCounted = true;
  Cell(0, 0).GetPanel<IceCreamPanel>()->Brust(
      nullptr, [&wasCounted](bool counted, Panel&) { wasCounted = counted; });

  EXPECT_FALSE(wasCounted);
  EXPECT_FALSE(IceCreamPanel::m_IceCreamBrust);
  EXPECT_TRUE(Shows("cream2+bottle"));
}

TEST_F(BottleCageTest, AJarGivenBackWhileAKeyFliesLeavesNoHitRunning) {
  constexpr float kPartOfTheFlight = kKeyFlight / 2;
  Play(
      fmt::format("{}G+bottle2\nspawn default columns=\nmission Bottle\nmission Red 99", kKeyMove));
  DragCell(kFrom, kTo);
  // The count rises as the key sets out, which marks the jar as having a hit on its way.
  StepUntil([] { return Cell(0, 2).PanelBrustingCount > 0; });
  StepSeconds(kPartOfTheFlight);

  Cell(0, 2).PanelDestroy(PanelType::Bottle_Cage);
  Settle();

  EXPECT_EQ(Cell(0, 2).PanelBrustingCount, 0);
  StepSeconds(kKeyFlight + kFlownKeyLingers);
  // Both padlocks are still owed, since the hit did not land on a jar, yet the key is used up.
  EXPECT_EQ(Missions().GetMissionLeftCnt(MissionKind::Bottle), 2);
  EXPECT_EQ(KeyItem::m_Count, 0);
}

}  // namespace
