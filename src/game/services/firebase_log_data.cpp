// The record behind the once-a-day and once-ever events.

#include "engine/io/fields.h"
#include "game/data/game_data.h"
#include "game/services/firebase_manager.h"

namespace {

constexpr const char* kKey = "LogDataSave";

}  // namespace

using LogDataSave = FirebaseManager::LogDataSave;

LogDataSave LogDataSave::Load(DateTime now) {
  if (auto stored = GameData::LoadFromPlayerPrefs<LogDataSave>(kKey)) return *stored;
  LogDataSave record;
  record.Init(now);
  record.Save();
  return record;
}

void LogDataSave::Save() const {
  GameData::SaveToPlayerPrefs(kKey, *this);
}

// A daily open is due at once on a new record, and its first counted day is today.
void LogDataSave::Init(DateTime now) {
  if (!m_dailyFirstOpen.IsSet()) m_dailyFirstOpen = now - std::chrono::days(1);
  if (!m_retentionTime.IsSet()) m_retentionTime = now;
  m_retentionCounter = 0;
  m_retentionLog.fill(false);
  m_ump_consent_ui_request = 0;
  m_ump_consent_ui_yes = 0;
}

void LogDataSave::Describe(Fields& field) {
  field("m_dailyFirstOpen", m_dailyFirstOpen);
  field("m_retentionTime", m_retentionTime);
  field("m_retentionCounter", m_retentionCounter);
  field("m_retentionLog", m_retentionLog);
  field("m_ump_consent_ui_request", m_ump_consent_ui_request);
  field("m_ump_consent_ui_yes", m_ump_consent_ui_yes);
}
