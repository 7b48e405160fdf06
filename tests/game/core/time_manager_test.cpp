/*
 * Moves a simulated clock and checks cool-downs, daily and hot-time gifts, advert spacing, the
 * rate prompt and the announced notifications. The first fixture runs a bare time manager and
 * replaces it on each launch, so what outlives a launch has to come from the stored record. The
 * second fixture launches the whole game, where the manager is reached through its Instance
 * handle. The device clock, its offset from UTC and the lead of a time server are set separately,
 * which lets a test make them disagree.
 */
#include "game/core/time_manager.h"

#include "engine/scene/scene.h"
#include "game/data/security_player_prefs.h"
#include "game/services/ad_manager.h"
#include "support/game_test.h"

namespace {

using namespace std::chrono;

// The time manager alone, without the screens that would take its rewards.
class TimersTest : public EngineTest {
 protected:
  TimersTest() { host.isNetworkReachable = true; }

  void Launch() {
    // The old manager is destroyed and a tick is run before the new one starts, so that two of
    // them do not answer the same events.
    if (time) time->Object().Destroy();
    Step();
    time = &Root().AddChild("Time").AddComponent<TimeManager>();
    time->Init();
  }

  void SetLocalTime(int dayInJune, minutes timeOfDay) {
    // Local time is UTC plus the offset, hence the subtraction: noon at an offset of -7 h is
    // stored as 19:00 UTC.
    host.utcNow = sys_days(2025y / June / dayInJune) + timeOfDay - host.utcOffset;
  }

  TimeManager* time = nullptr;
};

TEST_F(TimersTest, SettingTheDeviceClockForwardEndsNoCoolDownAndBringsNoDailyReward) {
  Launch();
  time->SetAdCoinCoolTime();
  time->SetAdGiftCoolTime();
  time->SetDailyReward();

  host.utcNow += days(3);
  // The device runs three days ahead and the server lags it by the same three days, so true time
  // has stood still and the counter stays at 1.
  host.timeServerLead = -days(3);
  Launch();
  EXPECT_FALSE(time->IsDailyReward());
  EXPECT_EQ(time->GetDayCounter(), 1);

  host.utcNow += 179s;
  EXPECT_TRUE(time->IsAdCoinCoolTime());
  host.utcNow += 1s;
  EXPECT_FALSE(time->IsAdCoinCoolTime());
  // The coin cool-down ends at exactly 180 s. The gift's then has 1620 s to go, which makes 1800 s
  // in all; rounding up absorbs any fraction of a second.
  EXPECT_EQ(ceil<seconds>(time->GetAdGiftCoolTime()), 1620s);
}

TEST_F(TimersTest, DaysTurnAtMidnightUtcAndAYearLaterIsAnotherDay) {
  host.utcOffset = 9h;
  // At an offset of 9 h it is already 08:00 on 2 January locally, so a day counted by local date
  // would not turn at the UTC midnight that follows.
  host.utcNow = sys_days(2025y / January / 1) + 23h;
  Launch();
  for (const sys_days day : {2025y / January / 2, 2026y / January / 2}) {
    EXPECT_TRUE(time->IsDailyReward());
    time->SetDailyReward();
    EXPECT_FALSE(time->IsDailyReward());
    const int counted = time->GetDayCounter();
    host.utcNow = day;
    // The clock was moved without a tick, so the call itself has to notice the new day. The second
    // jump spans a year and still adds just one, as the counter counts days of play and not days
    // gone by.
    EXPECT_EQ(time->GetDayCounter(), counted + 1);
  }
  EXPECT_TRUE(time->IsDailyReward());

  // With no answer from the server the launch grants no daily reward, although one was due a
  // moment ago, and leaves the counter at 3.
  host.timeServerLead.reset();
  Launch();
  EXPECT_FALSE(time->IsDailyReward());
  EXPECT_EQ(time->GetDayCounter(), 3);
}

TEST_F(TimersTest, EachHotTimeGivesOneGiftADayByLocalTime) {
  host.utcOffset = -7h;
  SetLocalTime(16, 12h);
  Launch();

  struct Visit {
    int day;
    minutes time;
    bool isHot;
    bool hasGift;
  };
  // The windows run from 11:00 to 13:00 and from 20:00 to 22:00, with the closing hour outside. A
  // gift taken at 12:00 is gone at 12:59, while the evening window of the same day has one of its
  // own.
  const Visit visits[] = {
      {16, 12h, true, true},           {16, 12h + 59min, true, false},
      {16, 13h, false, false},         {16, 20h, true, false},  // Not before its second day.
      {17, 10h + 59min, false, false}, {17, 11h, true, true},
      {17, 21h + 59min, true, true},   {17, 21h + 59min, true, false},
      {17, 22h, false, false},         {16, 12h, true, false},  // The clock was set back.
      {25, 20h, true, true},           {25, 21h, true, false},
  };
  for (const Visit& visit : visits) {
    SCOPED_TRACE(&visit - visits);
    SetLocalTime(visit.day, visit.time);
    EXPECT_EQ(time->IsHotTime(), visit.isHot);
    EXPECT_EQ(time->IsHotTimeReward(), visit.hasGift);
    // Called on visits without a gift too, which must not use up a later one: the call at 10:59
    // leaves the gift of 11:00 in place.
    time->HotTimeReward();
    Launch();
  }
}

TEST_F(TimersTest, InterstitialsKeepTheirDistanceAndLeadToOneOfferInARun) {
  Launch();
  host.utcNow += 120s;
  // The gap must be longer than 120 s, so 120 fails and 121 passes; SetAdTime begins a new gap.
  EXPECT_FALSE(time->IsAdTime());
  host.utcNow += 1s;
  EXPECT_TRUE(time->IsAdTime());
  time->SetAdTime();
  EXPECT_FALSE(time->IsAdTime());

  for (int closed = 1; closed <= 30; ++closed) {
    AdManager::ShowInterstitialEndCall.Emit();
    // The offer comes with the 11th closed advert. Once it has been answered, the remaining 19
    // bring no other.
    EXPECT_EQ(time->IsAdRemove(), closed == 11) << closed;
    if (time->IsAdRemove()) time->SetAdRemove(true);
  }
}

TEST_F(TimersTest, TheRatePromptMovesOnByFiftyStagesAndStaysThere) {
  Launch();
  // Prompt stages lie at 24, 74, 124 and so on, and the next one is the first beyond the cleared
  // stage: 180 is past 174, so it gives 224. The relaunch shows that the choice was stored.
  for (const auto& [cleared, next] : {std::pair{23, 24}, {24, 74}, {180, 224}}) {
    time->SetRateStage(cleared);
    Launch();
    EXPECT_FALSE(time->IsRateStage(next - 1));
    EXPECT_TRUE(time->IsRateStage(next));
  }
}

TEST_F(TimersTest, AnUnreadableRecordStartsAnew) {
  // One bad date spoils the whole record: the readable counter of 9 is dropped as well and starts
  // at 1. Launching alone writes the new record back.
  SecurityPlayerPrefs::SetString("TimeDataSave", R"({"m_dayCounter": 9, "m_dailyReward": "noon"})");
  Launch();
  EXPECT_EQ(SecurityPlayerPrefs::GetString("TimeDataSave", ""),
            R"({"m_adRewardCoin":"2025-06-16T09:00:00Z","m_adRewardGift":"2025-06-16T09:00:00Z",)"
            R"("m_dailyReward":"0001-01-01T00:00:00","m_hotTimeReward1":"2025-06-17T10:59:00",)"
            R"("m_hotTimeReward2":"2025-06-17T19:59:00","m_lastPlayTime":"2025-06-16T09:00:00Z",)"
            R"("m_dayCounter":1,"m_adRemove":0,"m_rateStage":24,"m_notification":true})");
}

class TimeInGameTest : public GameTest {
 protected:
  // Refers to the service's own list, so it shows later changes without being fetched again.
  const std::vector<Notification>& scheduled = host.services.notifications.Scheduled();
};

TEST_F(TimeInGameTest, TheNextTenHotTimesAreAnnouncedWhileTheSwitchIsOn) {
  host.utcOffset = 2h;  // The first window has just begun.
  Launch();
  // The second launch must replace the announcements of the first, or there would be 20.
  Launch();
  const local_days today{2025y / June / 16};
  ASSERT_EQ(scheduled.size(), 10u);
  // Even places hold the 11:00 window and odd ones the 20:00 window, so the list is not in order
  // of time. Today's 11:00 has already begun, hence its first announcement is for tomorrow.
  EXPECT_EQ(scheduled[0].fireTime, today + days(1) + 11h);
  EXPECT_EQ(scheduled[1].fireTime, today + 20h);
  EXPECT_EQ(scheduled[9].fireTime, today + days(4) + 20h);
  EXPECT_THAT(scheduled[1].text, testing::EndsWith(" (20:00 ~ 22:00)"));

  TimeManager::Instance->SetNotification(false);
  EXPECT_TRUE(scheduled.empty());
  Launch();
  EXPECT_FALSE(host.services.notifications.FindChannel("HotTime"));
  TimeManager::Instance->SetNotification(true);
  EXPECT_EQ(scheduled.size(), 10u);
}

TEST_F(TimeInGameTest, WithoutPermissionTheServiceIsLeftAlone) {
  host.services.notifications.answer = NotificationPermission::Denied;
  Launch();
  // The player's switch stays on after a refusal; only the channel is not created.
  EXPECT_TRUE(TimeManager::Instance->IsNotification());
  EXPECT_FALSE(host.services.notifications.FindChannel("HotTime"));
}

TEST_F(TimeInGameTest, ComingBackToTheGameSceneKeepsTheOneManager) {
  Launch();
  const Handle<TimeManager> first = TimeManager::Instance;
  engine->GetScene().Load("Threematch");
  StepSeconds(1);
  ASSERT_TRUE(first);
  EXPECT_THAT(engine->GetScene().Top().GetComponentsInChildren<TimeManager>(),
              testing::ElementsAre(&*first));

  for (int closed = 1; closed <= 11; ++closed) {
    AdManager::ShowInterstitialEndCall.Emit();
    // Were two managers counting, or one listening twice, the offer would not come at exactly the
    // 11th closing.
    EXPECT_EQ(first->IsAdRemove(), closed == 11) << closed;
  }
}

}  // namespace
