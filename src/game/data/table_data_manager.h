// Holds the game's tables (table_rows.h) and gives its texts in the chosen language. A table that
// is missing or broken keeps the rows before the fault, and the game goes on.
#pragma once

#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "game/data/table_rows.h"
#include "game/util/singleton.h"

class TableDataManager : public Singleton<TableDataManager> {
 public:
  // Where the preference store keeps the chosen language.
  static constexpr const char* kLanguageKey = "CurrenLanguage";

  static inline bool isArabic = false;

  Language CurrentLanguage() const { return m_currentLanguage; }
  // Does not save the choice. A value that is no language, as from a damaged store, is ignored.
  void SetCurrentLanguage(Language language);
  // Selects the language of that code, if there is one, and saves the current language.
  void LocalTextSetting(std::string_view getlanguagetype);

  // See also LocalText (local_text.h), which fills in the placeholders.
  std::string GetLocalizeText(int nIndex) const;
  // Empty when there is no such key.
  std::string GetConfigs(std::string_view key) const;
  // In file order; empty when the series has no row.
  std::span<const GPGSAchivement> GetAchivements(int type) const;

  // Nothing when there is no such resource; a DataError when it cannot be unpacked.
  static std::optional<std::string> LoadFromResourceZip(const std::string& path);

  // Each replaces what its table held.
  void Load_LocalizingTable();
  void Load_Shop();
  void Load_DailyReward();
  void Load_BuyGold();
  void Load_Achivement();
  void Load_FreeBoxReward();
  void Load_Configs();
  void Load_AnimalSkin();
  // All eight.
  void LoadTables();

  std::vector<ShopList> m_ShopList;
  std::vector<DailyReward> m_DailyReward;
  std::vector<BuyPrice> m_buyprice;
  std::vector<FreeBox> m_FreeBoxlist;
  std::map<int, AnimalSkin> m_AnimalSkin;

 private:
  void OnDestroy() override { SetCurrentLanguage(Language::EN); }

  Language m_currentLanguage = Language::EN;
  std::map<int, LocalizingT> m_LocalizingData;
  std::map<int, std::vector<GPGSAchivement>> m_achivement;
  std::map<std::string, Configs, std::less<>> m_Configs;
};
