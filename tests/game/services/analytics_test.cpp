// The analytics events as the game sends them, read back from the local service.
#include <chrono>

#include "game/core/game_manager.h"
#include "game/match/match_manager.h"
#include "game/services/firebase_manager.h"
#include "game/ui/windows/window_manager.h"
#include "playtest/bot.h"
#include "support/game_test.h"

namespace {

using namespace std::chrono;
using testing::ElementsAre;
using testing::ElementsAreArray;

// The log belongs to the host, so it keeps growing when a test launches the game again. A test
// that runs several cases notes its size and passes that as `from`.
class AnalyticsTest : public GameTest {
 protected:
  static FirebaseManager& Reporter() { return *FirebaseManager::Instance; }

  // Of the events logged since the first `from`.
  std::vector<std::string> Names(size_t from = 0) const {
    const auto& logged = host.services.analytics.Logged();
    std::vector<std::string> names;
    for (size_t i = from; i < logged.size(); ++i) names.push_back(logged[i].name);
    return names;
  }

  // The names of those that start with `prefix`.
  std::vector<std::string> NamesStartingWith(std::string_view prefix, size_t from = 0) const {
    std::vector<std::string> names = Names(from);
    std::erase_if(names, [&](const std::string& name) { return !name.starts_with(prefix); });
    return names;
  }

  // Searches from the end, so a test that sends the same event repeatedly gets the newest one. The
  // result refers into the log, so use it before more is logged.
  const AnalyticsEvent& Last(std::string_view name) const {
    const auto& logged = host.services.analytics.Logged();
    const auto found =
        std::ranges::find(logged.rbegin(), logged.rend(), name, &AnalyticsEvent::name);
    if (found == logged.rend()) throw std::runtime_error("no event " + std::string(name));
    return *found;
  }

  void LaunchOn(sys_days day) {
    constexpr auto kMorning = hours(9);
    // Nine o'clock leaves the few seconds stepped after a launch on the same date, which the daily
    // events depend on.
    host.utcNow = day + kMorning;
    Launch();
    // The start-up's last events follow the title screen.
    StepSeconds(1);
  }
};

// Builds a whole-number parameter; text ones, such as the date, are built in place from a
// std::string.
AnalyticsParameter Number(std::string name, int64_t value) {
  return {std::move(name), value};
}

TEST_F(AnalyticsTest, AFirstLaunchAndClearSendTheirEventsInOrder) {
  host.utcNow = sys_days(year(2025) / 6 / 16) + hours(9);
  Start();
  // The instance is tested first, because the wait begins while the start-up may not have created
  // the window manager yet.
  StepUntil([] {
    return WindowManager::Instance && WindowManager::Instance->IsActive(WindowIds::mission_window);
  });
  // ElementsAre wants exactly this list in this order, so an extra, repeated or moved event fails
  // too.
  EXPECT_THAT(Names(), ElementsAre("daily_first_open", "Stage_Enter_0001"));
  EXPECT_THAT(Last("daily_first_open").parameters,
              ElementsAre(AnalyticsParameter{"date", std::string("25-06-16")}));

  StepSeconds(4);  // The mission window closes by itself.
  FollowTutorial();
  Bot bot(*this, Policy::Greedy);
  ASSERT_EQ(bot.PlayToEnd(), RunEnd::Win);
  StepUntil([] { return WindowManager::Instance->IsActive(WindowIds::game_result_window); });

  // Score and stars depend on how the bot played, so they are read from the match and compared
  // with what the events carry.
  const int score = static_cast<int>(MatchManager::Instance->GameScore);
  const int stars = MatchManager::Instance->StarCount();
  EXPECT_THAT(Names(),
              ElementsAre("daily_first_open", "Stage_Enter_0001", "Stage_Play_0001", "Stage_Play",
                          "Stage_Clear_0001", "Stage_Clear", "Stage_Continue", "Stage_Score",
                          "Stage_Star", "Day_Counter", "Stage_PlayTime"));
  EXPECT_THAT(Last("Stage_Play").parameters, ElementsAre(Number("Stage", 1), Number("Count", 1)));
  // One clear in one play makes a rate of 100.
  EXPECT_THAT(Last("Stage_Clear").parameters, ElementsAre(Number("Stage", 1), Number("Rate", 100)));
  EXPECT_THAT(Last("Stage_Continue").parameters,
              ElementsAre(Number("Stage", 1), Number("Count", 0)));
  EXPECT_THAT(Last("Stage_Score").parameters,
              ElementsAre(Number("Stage", 1), Number("Score", score)));
  EXPECT_THAT(Last("Stage_Star").parameters,
              ElementsAre(Number("Stage", 1), Number("Star", stars)));
  EXPECT_THAT(Last("Day_Counter").parameters, ElementsAre(Number("Day", 1), Number("Stage", 1)));
}

TEST_F(AnalyticsTest, RetentionCountsARunOfDaysThatAnyGapEndsForGood) {
  struct Case {
    const char* name;
    sys_days first;
    std::vector<int> days;  // Of each launch, from the first.
    std::vector<std::string> retention;
    int dailyOpens;
  };
  const sys_days june = year(2025) / 6 / 16;
  // In the first row the launch on day 3 sends retention_d3, and the second launch that day sends
  // nothing, so five launches make four daily opens. In the second row day 2 is missing: days 3 to
  // 8 are six in a row, yet not even retention_d3 follows. The third runs from 30 December to 2
  // January, where a count by day of the year alone would break.
  const Case cases[] = {
      {"four days in a row", june, {0, 1, 2, 3, 3}, {"retention_d3"}, 4},
      {"a day missed", june, {0, 1, 3, 4, 5, 6, 7, 8}, {}, 8},
      {"over the turn of the year", year(2025) / 12 / 30, {0, 1, 2, 3}, {"retention_d3"}, 4},
      {"two weeks",
       june,
       {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14},
       {"retention_d3", "retention_d7", "retention_d14"},
       15},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.name);
    // The old game has to end before the store is replaced, so that it cannot write its record
    // into the new one.
    Quit();
    host.preferences = std::make_unique<PreferenceStore>();
    // Events of the earlier cases stay in the log, so only those after this index count for the
    // case.
    const size_t from = host.services.analytics.Logged().size();
    for (const int day : each.days) LaunchOn(each.first + days(day));
    EXPECT_THAT(NamesStartingWith("retention_d", from), ElementsAreArray(each.retention));
    EXPECT_EQ(NamesStartingWith("daily_first_open", from).size(), each.dailyOpens);
  }
}

TEST_F(AnalyticsTest, AdRetentionIsSentOnceOnItsDayAndNotTheNext) {
  const sys_days day = year(2025) / 6 / 16;
  LaunchOn(day);
  FirebaseManager::LogDataSave& record = Reporter().m_logDataSave;
  // A count of 6 as of yesterday makes today day 7, which is a milestone, and tomorrow day 8,
  // which is not.
  record.m_retentionCounter = 6;
  record.m_retentionTime = DateTime::Utc(day - days(1));

  // The second call on the same day must add nothing. The rewarded kind is tracked apart and still
  // sends its own event.
  for (int i = 0; i < 2; ++i) Reporter().Log_Retention_inter_ad();
  Reporter().Log_Retention_reward_ad();
  host.utcNow += days(1);
  Reporter().Log_Retention_inter_ad();
  EXPECT_THAT(NamesStartingWith("inter_ad"), ElementsAre("inter_ad_retention_d7"));
  EXPECT_THAT(NamesStartingWith("reward_ad"), ElementsAre("reward_ad_retention_d7"));
  EXPECT_EQ(Reporter().GetRetentionCounter(), 8);
}

TEST_F(AnalyticsTest, RatesAreWholePercentsAndNoneWithoutPlays) {
  Launch();
  // The percentage is cut, not rounded: 3 of 7 is 42.86 and gives 42, and 2 of 3 gives 66. With no
  // plays the rate is 0 even for a count of 1, so nothing is divided by zero.
  const struct {
    int count, plays, rate;
  } cases[] = {{3, 7, 42}, {1, 1, 100}, {2, 3, 66}, {0, 0, 0}, {1, 0, 0}};
  for (const auto& [count, plays, rate] : cases) {
    Reporter().LogEvent_Clear(12, count, plays);
    EXPECT_THAT(Last("Stage_Clear").parameters,
                ElementsAre(Number("Stage", 12), Number("Rate", rate)));
    Reporter().LogEvent_Fail(12, count, plays);
    EXPECT_THAT(Last("Stage_Fail").parameters,
                ElementsAre(Number("Stage", 12), Number("Rate", rate)));
  }
}

TEST_F(AnalyticsTest, OnlyMilestoneClearsReachAttribution) {
  Launch();
  // 49 and 101 lie right beside milestones and must send nothing; the other four reach both
  // analytics and attribution under the same names.
  for (const int stage : {49, 50, 100, 101, 200, 500}) Reporter().LogEvent_Clear(stage, 1, 2);
  EXPECT_THAT(NamesStartingWith("StageClear_"),
              ElementsAre("StageClear_50", "StageClear_100", "StageClear_200", "StageClear_500"));
  EXPECT_THAT(host.services.attribution.Tracked(),
              ElementsAre("StageClear_50", "StageClear_100", "StageClear_200", "StageClear_500"));
}

TEST_F(AnalyticsTest, TheConsentWindowsEventsAreSentOnceEver) {
  Launch();
  Reporter().LogEvent_Consent_UI_Request();
  Reporter().LogEvent_Consent_UI_Request();
  // The second launch keeps the stored preferences, so the request stays sent across restarts and
  // not just within one run.
  Launch();
  Reporter().LogEvent_Consent_UI_Request();
  // The answer is remembered apart from the request, so it still goes out after the request has
  // been used up.
  Reporter().LogEvent_Consent_UI_Yes();
  EXPECT_THAT(NamesStartingWith("UMP_"),
              ElementsAre("UMP_Consent_UI_Request", "UMP_Consent_UI_Yes"));
}

TEST_F(AnalyticsTest, StartUpGrantsConsentAndLetsAttributionTrack) {
  // Stopped beforehand, so that tracking at the end can only come from the start-up.
  host.services.attribution.SetStopped(true);
  Launch();
  EXPECT_EQ(host.services.analytics.Consent(), (AnalyticsConsent{.adStorage = true,
                                                                 .analyticsStorage = true,
                                                                 .adUserData = true,
                                                                 .adPersonalization = true}));
  EXPECT_TRUE(host.services.attribution.IsTracking());
  EXPECT_FALSE(host.services.attribution.LimitsDataSharing());
}

TEST_F(AnalyticsTest, StageCategoriesHaveFiveDigits) {
  EXPECT_EQ(FirebaseManager::GetCategoryStage(12), "Stage_00012");
  // Five digits are a minimum: a longer number is kept whole and not cut.
  EXPECT_EQ(FirebaseManager::GetCategoryStage(123456), "Stage_123456");
}

}  // namespace
