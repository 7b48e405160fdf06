// Reports the game's analytics events, and the few that the attribution service wants. It keeps a
// small record of the once-a-day events (daily first open; retention on the third, seventh and
// fourteenth day of a run of days with play) and of the consent window's once-ever events.
//
// Days turn at midnight UTC, by the time manager's clock. Two dates are a day apart when their
// midnights are, whatever the year, so the turn of the year is a day like any other.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "engine/scene/component.h"
#include "game/data/date_time.h"

class Fields;

class FirebaseManager : public Component {
 public:
  struct LogDataSave {
    enum class RetentionLog { retention, inter_ad, reward_ad, play_retention, end };

    // A new record, saved, when none is stored or it cannot be read.
    static LogDataSave Load(DateTime now);
    void Save() const;
    void Init(DateTime now);
    void Describe(Fields& field);

    bool& Logged(RetentionLog kind) { return m_retentionLog[static_cast<int>(kind)]; }

    DateTime m_dailyFirstOpen;
    DateTime m_retentionTime;
    // -1 once a day was missed, for good.
    int m_retentionCounter = 0;
    std::array<bool, static_cast<int>(RetentionLog::end)> m_retentionLog{};
    int m_ump_consent_ui_request = 0;
    int m_ump_consent_ui_yes = 0;
  };

  static inline Handle<FirebaseManager> Instance;
  static constexpr std::string_view kLogScreenKey = "LogScreen";

  // Grants the analytics service all it asks for and lets attribution track.
  void SetConsent();

  void Log_Retention();
  void Log_Daily_First_Open();
  void Log_Retention_inter_ad();
  void Log_Retention_reward_ad();
  void Log_Retention_Play();
  // The run of days so far, brought up to today; -1 once it has broken.
  int GetRetentionCounter();

  void LogEvent_Enter(int stage, int playcnt);
  void LogEvent_Play(int stage, int playcnt);
  void LogEvent_Clear(int stage, int clearcnt, int playcnt);
  void LogEvent_Fail(int stage, int failcnt, int playcnt);
  void LogEvent_Continue(int stage, int count);
  void LogEvent_Score(int stage, int score);
  void LogEvent_Star(int stage, int starcnt);
  void LogEvent_PlayTime(int stage, int playtime);
  void LogEvent_CashItem_H(int stage, int usecnt);
  void LogEvent_CashItem_B(int stage, int usecnt);
  void LogEvent_CashItem_L(int stage, int usecnt);
  void LogDayCounter(int day, int stage);
  void LogEvent_UseGold(int stage, std::string_view where, int gold);
  void LogEvent_AdLocation(int stage, std::string_view placement);
  void LogEvent_Consent_UI_Request();
  void LogEvent_Consent_UI_Yes();
  // Sends nothing: screens are not reported. A stage of -1 for a screen outside the stages.
  void LogScreen(std::string_view screen, int stage);

  void LogEvent(std::string_view eventCategory);
  void LogEvent(std::string_view eventCategory, std::string_view eventLabel1, int64_t value1,
                std::string_view eventLabel2, int64_t value2);
  void LogEvent(std::string_view eventCategory, std::string_view eventLabel,
                std::string_view value);
  void LogEvent(std::string_view eventCategory, std::string_view eventLabel, int64_t value);

  static std::string GetCategoryStage(int stage);

  int isLogScreen = 0;
  LogDataSave m_logDataSave;

 private:
  void OnCreate() override;
  void OnStart() override;

  static DateTime Now();
  // Whole days from the date of `since` to today's.
  static int DaysSince(DateTime since);
  void LogRetentionOnce(LogDataSave::RetentionLog kind, std::string_view format);
  void LogOnce(int& marker, std::string_view eventName);
};
