/*
 * Keeps the chosen language and answers lookups in the loaded tables. A change of language sets
 * m_currentLanguage, isArabic and the engine's textLanguage together, and GetLocalizeText relies
 * on the first two agreeing. A lookup that finds nothing gives a placeholder or an empty result
 * and does not throw.
 */
#include "game/data/table_data_manager.h"

#include <algorithm>

#include "game/data/security_player_prefs.h"
#include "game/util/debug.h"

namespace {

std::string ReplaceLineBreaks(std::string text, char replacement) {
  constexpr std::string_view kLineBreak = "\\n";
  // The tables spell a line break as two characters, a backslash and an n.
  for (size_t at = text.find(kLineBreak); at != text.npos; at = text.find(kLineBreak, at)) {
    text.replace(at, kLineBreak.size(), 1, replacement);
  }
  return text;
}

}  // namespace

void TableDataManager::SetCurrentLanguage(Language language) {
  // A negative value becomes a huge size_t, so this one test refuses it too.
  if (static_cast<size_t>(language) >= kLanguageCodes.size()) return;
  m_currentLanguage = language;
  isArabic = language == Language::AR;
  TheEngine().textLanguage = LanguageCode(language);
}

void TableDataManager::LocalTextSetting(std::string_view getlanguagetype) {
  const auto code = std::ranges::find(kLanguageCodes, getlanguagetype);
  if (code != kLanguageCodes.end()) {
    // A code's position is its Language value, so kLanguageCodes must keep the enum's order.
    SetCurrentLanguage(static_cast<Language>(code - kLanguageCodes.begin()));
  }
  SecurityPlayerPrefs::SetInt(kLanguageKey, static_cast<int>(m_currentLanguage));
  SecurityPlayerPrefs::Save();
}

std::string TableDataManager::GetLocalizeText(int nIndex) const {
  if (m_LocalizingData.empty()) return "NULL Not Load";
  const auto row = m_LocalizingData.find(nIndex);
  if (row == m_LocalizingData.end()) {
    Util::Debug::Log(std::to_string(nIndex) + " : Localizing Data NULL");
    return "NULL Data";
  }
  // Arabic is left to wrap by itself. It stays in logical order: it is shaped when it is drawn.
  const std::string& text = row->second.texts[static_cast<size_t>(m_currentLanguage)];
  return ReplaceLineBreaks(text, isArabic ? ' ' : '\n');
}

std::string TableDataManager::GetConfigs(std::string_view key) const {
  const auto row = m_Configs.find(key);
  return row == m_Configs.end() ? "" : row->second.value;
}

std::span<const GPGSAchivement> TableDataManager::GetAchivements(int type) const {
  const auto series = m_achivement.find(type);
  if (series == m_achivement.end()) return {};
  // The span points into the table, so it must not be kept across Load_Achivement.
  return series->second;
}
