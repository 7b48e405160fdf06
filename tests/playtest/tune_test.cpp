#include <regex>

#include <gmock/gmock.h>

#include "engine/io/resources.h"
#include "playtest/command.h"
#include "playtest/curve_chart.h"
#include "playtest/difficulty_curve.h"
#include "playtest/move_search.h"

namespace {

using Fit = MoveSearch::Fit;
using testing::HasSubstr;
using testing::Not;

// Plays the search against a win rate that rises with the moves by so many points a move from
// 12 moves on, and gives the limit it found, its fit and how many limits it tried.
struct Outcome {
  int moves;
  Fit fit;
  int tries;
};

Outcome Search(float target, float rateAtFewest, float risePerMove) {
  MoveSearch search(target);
  int tries = 0;
  while (const std::optional<int> moves = search.Next()) {
    const float rate = std::min(100.0f, rateAtFewest + risePerMove * (*moves - 12));
    constexpr int kRuns = 100;
    search.Add(*moves, {.runs = kRuns, .wins = static_cast<int>(rate), .winScores = {}});
    ++tries;
  }
  return {search.Moves(), search.Fitness(), tries};
}

TEST(MoveSearchTest, FindsTheLimitNearestTheTargetOrTheNearestEnd) {
  struct Case {
    float target, rateAtFewest, risePerMove;
    int moves;
    Fit fit;
  };
  const Case kCases[] = {
      {70, 10, 2, 42, Fit::Good},     // 70% at 42 moves, 68% at 41
      {70, 10, 3, 32, Fit::Good},     // exactly the target
      {90, 10, 1, 45, Fit::TooHard},  // 43% at the most
      {70, 75, 1, 12, Fit::Good},     // above, but within ten points
      {70, 81, 1, 12, Fit::TooEasy},  // eleven points above
      {33, 0, 1, 45, Fit::Good},      // only the last limit reaches it
      {44, 0, 7, 18, Fit::Good},      // 42% at 18 lies nearer than 49% at 19
      {39, 0, 9, 17, Fit::Good},      // 36% at 16 lies nearer, but is too hard for any stage
  };
  for (const auto& [target, rateAtFewest, risePerMove, moves, fit] : kCases) {
    SCOPED_TRACE(testing::Message() << target << "% from " << rateAtFewest << "% +" << risePerMove);
    const Outcome outcome = Search(target, rateAtFewest, risePerMove);
    EXPECT_EQ(outcome.moves, moves);
    EXPECT_EQ(outcome.fit, fit);
    // Halving 34 limits takes six tries; playing them all would take 34.
    EXPECT_LE(outcome.tries, 6);
  }
}

TEST(DifficultyCurveTest, SectionsRiseAndFallInASawToothAndTutorialsAreEasy) {
  const std::set<int> kNone;
  struct Case {
    int stage;
    int target;
  };
  const Case kCases[] = {{1, 90},   {20, 90},  {21, 80},  {24, 65},  {25, 60},  {26, 80},
                         {100, 60}, {101, 65}, {103, 55}, {200, 45}, {201, 55}, {300, 35}};
  for (const auto& [stage, target] : kCases)
    EXPECT_EQ(TargetWinRate(stage, kNone), target) << stage;
  EXPECT_EQ(TargetWinRate(22, {22}), 90);
  EXPECT_EQ(TargetWinRate(205, {205}), 90);
}

// The easy stages that have a page make the others of their section harder, so that each section
// meets its mean within a point: the rounding, and the saw-tooth points that a tutorial takes.
TEST(DifficultyCurveTest, EachSectionMeetsItsMeanWithItsTutorialStages) {
  const std::set<int> tutorials = {22, 25, 28, 32, 36, 40, 110, 205};
  EXPECT_LT(TargetWinRate(21, tutorials), TargetWinRate(21, {}));
  for (const CurveSection& section : kCurveSections) {
    int sum = 0;
    for (int stage = section.first; stage <= section.last; ++stage) {
      sum += TargetWinRate(stage, tutorials);
    }
    const int stages = section.last - section.first + 1;
    EXPECT_NEAR(static_cast<float>(sum) / static_cast<float>(stages), section.mean, 1.0f)
        << section.first;
  }
}

// Stage 8 brings in ice with a page of its own; stage 6 has none.
TEST(DifficultyCurveTest, TheTutorialStagesAreThoseOfTheTutorialsPages) {
  Resources content(BuiltContentFolder());
  const std::set<int> stages = TutorialStages(content);
  EXPECT_TRUE(stages.contains(1));
  EXPECT_TRUE(stages.contains(8));
  EXPECT_FALSE(stages.contains(6));
}

}  // namespace

namespace {

// Stages 19 to 30: the greedy bot wins none of the first two and then 60% or 80% by turns, the
// random bot 30% of all.
TEST(CurveChartTest, DrawsEachStageOfBothBotsAndTheMeanOfEachSectionThatHasStages) {
  std::vector<CurvePoint> points;
  for (int stage = 19; stage <= 30; ++stage) {
    points.push_back({.stage = stage,
                      .greedy = stage <= 20      ? 0.0f
                                : stage % 2 == 0 ? 60.0f
                                                 : 80.0f,
                      .random = 30,
                      .target = TargetWinRate(stage, {})});
  }
  const std::string chart = DrawCurveChart(points);
  EXPECT_THAT(chart, HasSubstr("stages 21–100"));
  EXPECT_THAT(chart, HasSubstr("greedy 70%, random 30%, aim 70%"));
  EXPECT_THAT(chart, Not(HasSubstr("101–200")));
  // The target and the bots' lines each pass every stage, and the bots' have a dot there.
  const std::regex line("<path d=\"M[^\"]*\"");
  int lines = 0;
  for (auto found = std::sregex_iterator(chart.begin(), chart.end(), line);
       found != std::sregex_iterator(); ++found) {
    const std::string path = found->str();
    EXPECT_EQ(std::ranges::count(path, 'L') + 1, static_cast<long>(points.size()));
    ++lines;
  }
  EXPECT_EQ(lines, 3);
  int dots = 0;
  for (size_t at = chart.find("<circle"); at != std::string::npos;
       at = chart.find("<circle", at + 1)) {
    ++dots;
  }
  EXPECT_EQ(dots, 2 * static_cast<int>(points.size()));
}

}  // namespace
