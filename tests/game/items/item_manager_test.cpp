/*
 * Checks the rules that decide whether a special piece may come onto the board. Each test plays a
 * board with a rule line, then asks the item manager's IsCreate for a cell in the top row. The
 * first counts the pieces allowed after each move, the second compares how kinds differ in place,
 * bonus time and needs.
 */
#include "game/items/item_manager.h"

#include "support/stage_test.h"

namespace {

class SpawnRuleTest : public StageTest {
 protected:
  // Makes pieces of the kind in the second row for as long as the rule allows, and counts them.
  int SpawnAll(ItemType type) {
    int count = 0;
    for (; m_nextColumn < MatchDefine::MaxX; ++count) {
      if (!ItemManager::Instance->IsCreate(type, Cell(0, 0), /*istop=*/true)) break;
      // The piece is really placed, so the next question finds one more on the board. The column
      // carries over between moves, because earlier pieces stay and count towards the limits.
      Cell(m_nextColumn++, 1).GenItem(type, ColorType::None);
    }
    return count;
  }

  void PlayWith(const std::string& rules) {
    m_nextColumn = 0;
    Play("R R G R\nY B Y B Y B Y B Y\n" + rules);
  }

 private:
  int m_nextColumn = 0;
};

// With count=2 max=5, two moves bring two each, the third only the one that is missing to five,
// and the fourth none. The rule columns=1 gives nothing, as the question is always about column 0.
TEST_F(SpawnRuleTest, TheLimitsSayHowManyComeAfterEachMove) {
  const struct {
    const char* rule;
    std::vector<int> byMove;
  } cases[] = {
      {"spawn Spiral every=3", {0, 0, 1, 0, 0, 1}}, {"spawn Spiral count=2 max=5", {2, 2, 1, 0}},
      {"spawn Spiral min=4 every=2", {0, 4, 0, 1}}, {"spawn Spiral min=4 max=3", {3, 0}},
      {"spawn Spiral columns=1", {0, 0}},
  };
  for (const auto& test : cases) {
    PlayWith(test.rule);
    std::vector<int> made;
    while (made.size() < test.byMove.size()) {
      // Stands for one move, which is what "every" counts.
      ItemManager::Instance->IntervalApply();
      made.push_back(SpawnAll(ItemType::Spiral));
    }
    EXPECT_EQ(made, test.byMove) << test.rule;
    Quit();
  }
}

TEST_F(SpawnRuleTest, EachKindHasItsOwnExceptions) {
  using enum ItemType;
  const struct {
    ItemType type;
    bool offItsLine;
    bool inBonusTime;
  } kinds[] = {{Spiral, true, true},    {Donut, false, true},      {TimeBomb, true, false},
               {Mystery, false, false}, {Chameleon, false, false}, {Key, true, false}};

  for (const auto& kind : kinds) {
    const std::string name(EnumName(kind.type));
    SCOPED_TRACE(name);
    const auto comes = [&](int x, bool istop) {
      return ItemManager::Instance->IsCreate(kind.type, Cell(x, 0), istop);
    };
    PlayWith("spawn " + name + " min=9 every=0 columns=0");
    // The key comes last, after rounds that each listed a bottle, so Play has to begin with an
    // empty list.
    EXPECT_EQ(comes(0, true), kind.type != Key) << "a key needs a bottle";

    Board::ListBottlePanel.emplace_back();
    EXPECT_TRUE(comes(0, true));
    EXPECT_FALSE(comes(1, true));
    EXPECT_EQ(comes(1, false), kind.offItsLine);
    // Set last, because it would sway the other answers.
    Match().m_MatchState = MatchState::BonusTime;
    EXPECT_EQ(comes(0, true), kind.inBonusTime);
  }
}

}  // namespace
