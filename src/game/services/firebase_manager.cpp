/*
 * Turns moments of the game into analytics events, which all leave through the LogEvent overloads
 * at the end. Events that may go out only once, or once a day, are held back by marks in
 * m_logDataSave, which OnStart loads and which is saved whenever an event sets a mark. The
 * retention events share one counter of days played in a row, and GetRetentionCounter brings it up
 * to date before they read their marks.
 */
#include "game/services/firebase_manager.h"

#include <fmt/core.h>

#include "engine/base/log.h"
#include "engine/engine.h"
#include "engine/host.h"
#include "engine/services/analytics.h"
#include "game/core/time_manager.h"
#include "game/data/security_player_prefs.h"

namespace {

Analytics& Service() {
  return TheEngine().GetHost().GetServices().analytics;
}

bool IsRetentionDay(int counter) {
  return counter == 3 || counter == 7 || counter == 14;
}

// Stages whose clear the attribution service hears of too.
bool IsMilestone(int stage) {
  return stage == 50 || stage == 100 || stage == 200 || stage == 500;
}

// Whole percent, truncated; none without plays.
int Rate(int count, int playcnt) {
  // Multiplies before dividing, since whole numbers would otherwise lose the fraction: 1 clear in
  // 3 plays gives 100 / 3 = 33, while 1 / 3 would already be 0.
  constexpr int kPercent = 100;
  return playcnt != 0 ? count * kPercent / playcnt : 0;
}

// "yy-MM-dd".
std::string ShortDate(DateTime time) {
  // From a text that begins yyyy-MM-dd, dropping two characters and keeping eight leaves yy-MM-dd.
  constexpr size_t kYearDigitsDropped = 2;
  constexpr size_t kLength = 8;
  return time.ToText().substr(kYearDigitsDropped, kLength);
}

}  // namespace

void FirebaseManager::OnCreate() {
  // The first instance stays the shared one; a later one does not replace it.
  if (!Instance) Instance = this;
  isLogScreen = SecurityPlayerPrefs::GetInt(kLogScreenKey, 0);
  TheEngine().quitting.Connect(*this, [this] {
    // Written only on quitting, so isLogScreen stays 0 for the whole first session and reads 1
    // from the next launch.
    if (isLogScreen == 0) SecurityPlayerPrefs::SetInt(kLogScreenKey, 1);
  });
}

void FirebaseManager::OnStart() {
  m_logDataSave = LogDataSave::Load(Now());
}

DateTime FirebaseManager::Now() {
  // Falls back on the device's UTC clock while there is no TimeManager.
  return TimeManager::Instance ? TimeManager::Instance->Now() : DateTime::UtcNow();
}

// Counts changes of date, not spans of 24 hours: from ten minutes before midnight to ten minutes
// after is 1. A clock set back gives a negative number.
int FirebaseManager::DaysSince(DateTime since) {
  const auto days = std::chrono::floor<std::chrono::days>(Now().Date() - since.Date());
  return static_cast<int>(days.count());
}

// Grants everything without checking any answer, so it belongs after the player has agreed.
void FirebaseManager::SetConsent() {
  Service().SetConsent(
      {.adStorage = true, .analyticsStorage = true, .adUserData = true, .adPersonalization = true});
  Attribution& attribution = TheEngine().GetHost().GetServices().attribution;
  attribution.SetLimitDataSharing(false);
  if (attribution.IsStopped()) attribution.SetStopped(false);
  attribution.SetOptedIn(true);
}

// Retention.

int FirebaseManager::GetRetentionCounter() {
  LogDataSave& record = m_logDataSave;
  // A broken streak stays broken: -1 is never counted up again.
  if (record.m_retentionCounter < 0) return -1;
  const int days = DaysSince(record.m_retentionTime);
  // The next day in a row moves the date on and clears the marks, so each kind of retention event
  // may go out once more. A new record starts at 0, so playing on three following days gives 1, 2
  // and 3.
  if (days == 1) {
    record.m_retentionTime = Now();
    ++record.m_retentionCounter;
    record.m_retentionLog.fill(false);
    record.Save();
  } else if (days > 1) {
    // A missed day ends the streak. The marks are all set as well, so the retention events stay
    // silent.
    record.m_retentionCounter = -1;
    record.m_retentionLog.fill(true);
  }
  // On the same day, or with the clock set back, the counter comes back unchanged.
  return record.m_retentionCounter;
}

void FirebaseManager::Log_Retention() {
  // Must come before the mark is read, because a new day clears the marks.
  const int counter = GetRetentionCounter();
  // A reference into the record, so setting it below changes what Save writes.
  bool& isLogged = m_logDataSave.Logged(LogDataSave::RetentionLog::retention);
  if (counter < 0 || isLogged) return;
  isLogged = true;
  m_logDataSave.Save();
  // The mark is set on every day of the streak, but an event goes out only on days 3, 7 and 14.
  if (IsRetentionDay(counter)) LogEvent(fmt::format("retention_d{}", counter));
}

void FirebaseManager::Log_Retention_inter_ad() {
  LogRetentionOnce(LogDataSave::RetentionLog::inter_ad, "inter_ad_retention_d{}");
}

void FirebaseManager::Log_Retention_reward_ad() {
  LogRetentionOnce(LogDataSave::RetentionLog::reward_ad, "reward_ad_retention_d{}");
}

void FirebaseManager::Log_Retention_Play() {
  LogRetentionOnce(LogDataSave::RetentionLog::play_retention, "play_retention_d{}");
}

// Unlike Log_Retention, sets its mark only on a day that is reported, so other days cost no save.
void FirebaseManager::LogRetentionOnce(LogDataSave::RetentionLog kind, std::string_view format) {
  const int counter = GetRetentionCounter();
  bool& isLogged = m_logDataSave.Logged(kind);
  if (counter < 0 || isLogged || !IsRetentionDay(counter)) return;
  isLogged = true;
  m_logDataSave.Save();
  // The format is known only at run time, which fmt has to be told. It needs one placeholder for
  // the counter: "play_retention_d{}" on day 7 gives "play_retention_d7".
  LogEvent(fmt::format(fmt::runtime(format), counter));
}

void FirebaseManager::Log_Daily_First_Open() {
  // Zero means already reported today. A negative value, from a clock set back, sends nothing
  // either.
  if (DaysSince(m_logDataSave.m_dailyFirstOpen) <= 0) return;
  m_logDataSave.m_dailyFirstOpen = Now();
  m_logDataSave.Save();
  LogEvent("daily_first_open", "date", ShortDate(m_logDataSave.m_dailyFirstOpen));
}

// Consent window.

void FirebaseManager::LogEvent_Consent_UI_Request() {
  LogOnce(m_logDataSave.m_ump_consent_ui_request, "UMP_Consent_UI_Request");
}

void FirebaseManager::LogEvent_Consent_UI_Yes() {
  LogOnce(m_logDataSave.m_ump_consent_ui_yes, "UMP_Consent_UI_Yes");
}

// The marker is a field of the saved record, passed by reference, so the event stays sent across
// launches.
void FirebaseManager::LogOnce(int& marker, std::string_view eventName) {
  if (marker > 0) return;
  LogEvent(eventName);
  marker = 1;
  m_logDataSave.Save();
}

// Stages.

void FirebaseManager::LogEvent_Enter(int stage, int playcnt) {
  // Only for a player who enters the first stage without having played it.
  if (stage == 1 && playcnt == 0) LogEvent("Stage_Enter_0001");
}

void FirebaseManager::LogEvent_Play(int stage, int playcnt) {
  // The very first play sends two events, this one and the general one below.
  if (stage == 1 && playcnt == 1) LogEvent("Stage_Play_0001", "Stage", 1, "Count", 1);
  LogEvent("Stage_Play", "Stage", stage, "Count", playcnt);
}

void FirebaseManager::LogEvent_Clear(int stage, int clearcnt, int playcnt) {
  if (stage == 1 && playcnt == 1) LogEvent("Stage_Clear_0001", "Stage", 1, "Count", 1);
  // Sends a percentage, not a count: 3 clears in 4 plays are reported as 75.
  LogEvent("Stage_Clear", "Stage", stage, "Rate", Rate(clearcnt, playcnt));
  if (!IsMilestone(stage)) return;
  const std::string milestone = fmt::format("StageClear_{}", stage);
  LogEvent(milestone);
  // The attribution service gets the same name as analytics, such as StageClear_50.
  TheEngine().GetHost().GetServices().attribution.TrackEvent(milestone);
}

void FirebaseManager::LogEvent_Fail(int stage, int failcnt, int playcnt) {
  LogEvent("Stage_Fail", "Stage", stage, "Rate", Rate(failcnt, playcnt));
}

void FirebaseManager::LogEvent_Continue(int stage, int count) {
  LogEvent("Stage_Continue", "Stage", stage, "Count", count);
}

void FirebaseManager::LogEvent_Score(int stage, int score) {
  LogEvent("Stage_Score", "Stage", stage, "Score", score);
}

void FirebaseManager::LogEvent_Star(int stage, int starcnt) {
  LogEvent("Stage_Star", "Stage", stage, "Star", starcnt);
}

void FirebaseManager::LogEvent_PlayTime(int stage, int playtime) {
  LogEvent("Stage_PlayTime", "Stage", stage, "Time", playtime);
}

void FirebaseManager::LogEvent_CashItem_H(int stage, int usecnt) {
  LogEvent("Item_Use", "Stage", stage, "CashItem_H", usecnt);
}

void FirebaseManager::LogEvent_CashItem_B(int stage, int usecnt) {
  LogEvent("Item_Use", "Stage", stage, "CashItem_B", usecnt);
}

void FirebaseManager::LogEvent_CashItem_L(int stage, int usecnt) {
  LogEvent("Item_Use", "Stage", stage, "CashItem_L", usecnt);
}

void FirebaseManager::LogDayCounter(int day, int stage) {
  LogEvent("Day_Counter", "Day", day, "Stage", stage);
}

void FirebaseManager::LogEvent_UseGold(int stage, std::string_view where, int gold) {
  // The place of spending serves as the parameter's name, with the gold as its value.
  LogEvent("Gold_Use", "Stage", stage, where, gold);
}

void FirebaseManager::LogEvent_AdLocation(int stage, std::string_view placement) {
  // The placement is the parameter's name here, and the 1 counts one showing.
  LogEvent("Ad_Location", "Stage", stage, placement, 1);
}

void FirebaseManager::LogScreen(std::string_view /*screen*/, int /*stage*/) {}

std::string FirebaseManager::GetCategoryStage(int stage) {
  // Pads to five digits, so stage 42 becomes Stage_00042 and the names sort in stage order.
  return fmt::format("Stage_{:05}", stage);
}

// Generic senders.

void FirebaseManager::LogEvent(std::string_view eventCategory) {
  Service().LogEvent({.name = std::string(eventCategory), .parameters = {}});
}

// The labels and the name are copied into the event, so the caller's views need to last only for
// this call.
void FirebaseManager::LogEvent(std::string_view eventCategory, std::string_view eventLabel1,
                               int64_t value1, std::string_view eventLabel2, int64_t value2) {
  Service().LogEvent(
      {.name = std::string(eventCategory),
       .parameters = {{std::string(eventLabel1), value1}, {std::string(eventLabel2), value2}}});
}

void FirebaseManager::LogEvent(std::string_view eventCategory, std::string_view eventLabel,
                               std::string_view value) {
  Service().LogEvent({.name = std::string(eventCategory),
                      .parameters = {{std::string(eventLabel), std::string(value)}}});
}

void FirebaseManager::LogEvent(std::string_view eventCategory, std::string_view eventLabel,
                               int64_t value) {
  Service().LogEvent(
      {.name = std::string(eventCategory), .parameters = {{std::string(eventLabel), value}}});
}
