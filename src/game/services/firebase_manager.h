// Reports the game's analytics events.
#pragma once

#include <string_view>

#include "engine/scene/component.h"

class FirebaseManager : public Component {
 public:
  static inline Handle<FirebaseManager> Instance;

  void SetConsent() {}
  void Log_Retention() {}
  void Log_Daily_First_Open() {}

  void LogEvent_Enter(int /*stage*/, int /*playcnt*/) {}
  void LogEvent_Play(int /*stage*/, int /*playcnt*/) {}
  void LogEvent_Clear(int /*stage*/, int /*clearcnt*/, int /*playcnt*/) {}
  void LogEvent_Fail(int /*stage*/, int /*failcnt*/, int /*playcnt*/) {}
  void LogEvent_Continue(int /*stage*/, int /*count*/) {}
  void LogEvent_Score(int /*stage*/, int /*score*/) {}
  void LogEvent_Star(int /*stage*/, int /*starcnt*/) {}
  void LogEvent_PlayTime(int /*stage*/, int /*playtime*/) {}
  void LogEvent_CashItem_H(int /*stage*/, int /*usecnt*/) {}
  void LogEvent_CashItem_B(int /*stage*/, int /*usecnt*/) {}
  void LogEvent_CashItem_L(int /*stage*/, int /*usecnt*/) {}
  void LogDayCounter(int /*day*/, int /*stage*/) {}
  void LogEvent_UseGold(int /*stage*/, std::string_view /*where*/, int /*gold*/) {}
  void LogEvent_AdLocation(int /*stage*/, std::string_view /*placement*/) {}
  void Log_Retention_inter_ad() {}
  void Log_Retention_reward_ad() {}
  void LogEvent_Consent_UI_Request() {}
  void LogEvent_Consent_UI_Yes() {}
  // What an advertisement earned, for attribution.
  void Log_AdRevenue(std::string_view /*source*/, std::string_view /*currency*/, double /*amount*/,
                     std::string_view /*network*/) {}
  // A stage of -1 for a screen outside the stages.
  void LogScreen(std::string_view /*screen*/, int /*stage*/) {}

 private:
  void OnCreate() override { Instance = this; }
};
