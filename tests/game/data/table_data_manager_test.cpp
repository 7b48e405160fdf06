/*
 * Checks how the game's tables are read, what a damaged one leaves usable, and how a language is
 * applied and stored. A test packs a table into the resources, calls the loader for it and then
 * asks the manager or LocalText for the result. The manager comes from Instance and the log
 * switches are static, so the fixture turns logging on for each test and off again afterwards.
 */
#include "game/data/table_data_manager.h"

#include "engine/io/packed_text.h"
#include "game/data/local_text.h"
#include "game/data/security_player_prefs.h"
#include "game/util/debug.h"
#include "support/engine_test.h"

namespace {

// Each language's text is its code followed by the words.
std::string TextRow(int number, const std::string& words) {
  std::string row = std::to_string(number);
  for (const std::string_view code : kLanguageCodes) row += "|" + std::string(code) + words;
  return row + "\n";
}

class TableDataManagerTest : public EngineTest {
 protected:
  TableDataManagerTest() { Util::Debug::bLog = Util::Debug::bLogError = true; }
  ~TableDataManagerTest() override { Util::Debug::bLog = Util::Debug::bLogError = false; }

  void LoadTexts(const std::string& table) {
    AddPackedText(resources, "Table/Text", table);
    tables.Load_LocalizingTable();
  }

  Log::Capture log;
  TableDataManager& tables = TableDataManager::Instance();
};

TEST_F(TableDataManagerTest, TheGamesOwnTablesLoadWholeAndFitTheirReaders) {
  tables.LoadTables();
  EXPECT_THAT(log.Lines(), testing::IsEmpty());

  EXPECT_EQ(tables.m_buyprice.size(), 7u);
  EXPECT_EQ(LocalText(48), "Hammer");
  for (const char* key : {"supportmail", "privacypolicy", "termsofservice", "moregame_aos"}) {
    EXPECT_NE(tables.GetConfigs(key), "") << key;
  }
  int series = 0;
  for (const size_t count : {11, 15, 5, 10, 0}) {
    const auto thresholds = tables.GetAchivements(series++);
    EXPECT_EQ(thresholds.size(), count);
    EXPECT_TRUE(std::ranges::is_sorted(thresholds, {}, &GPGSAchivement::value));
  }
}

TEST_F(TableDataManagerTest, ATableKeepsTheRowsBeforeItsFirstBadLine) {
  // Each bad line sits between a good row 0 and a good row 2, and reading must stop there. Row 0
  // itself shows what is accepted: spaces around a number, a plus sign, a surplus field and a
  // Windows line end.
  for (const std::string bad :
       {"", "1|0", "1|0|", "1|0|ten", "1|0|1 0", "1|0|+-1", "1|0|99999999999"}) {
    AddPackedText(resources, "Table/03_daily_reward", "0| +1 |-5|extra\r\n" + bad + "\n2|0|7\n");
    tables.Load_DailyReward();
    // Exactly one row on each pass also means that a reload replaces the earlier rows instead of
    // adding to them.
    EXPECT_THAT(tables.m_DailyReward, testing::ElementsAre(testing::FieldsAre(0, 1, -5))) << bad;
  }

  AddPackedText(resources, "Table/06_configs", "a| first\na|second\nb|third");
  tables.Load_Configs();
  EXPECT_EQ(tables.GetConfigs("a"), " first");
  EXPECT_EQ(tables.GetConfigs("b"), "");
}

TEST_F(TableDataManagerTest, ABrokenTextTableIsLoggedAndItsGapsShow) {
  // The repeat of row 1 loses to the first and does not stop the reading. Row 2 does: it has 3
  // fields, which is the count in the logged error, so row 3 is never reached.
  LoadTexts(TextRow(1, " first") + TextRow(1, " second") + "2|ko|en\n" + TextRow(3, ""));
  EXPECT_THAT(log.Lines(), testing::ElementsAre(testing::HasSubstr("Error : 2Cnt : 3")));
  EXPECT_EQ(LocalText(1), "en first");
  EXPECT_EQ(LocalText(3), "NULL Data");

  resources.AddFile(PackedTextPath("Table/Text"), "not an archive");
  tables.Load_LocalizingTable();
  EXPECT_EQ(LocalText(1), "NULL Not Load");
}

TEST_F(TableDataManagerTest, EveryLanguageReadsItsOwnColumnAndArabicLosesItsLineBreaks) {
  // The table holds a backslash and an n as two characters, which come out as a line break, or as
  // a space in Arabic.
  LoadTexts(TextRow(7, "\\n{0}"));
  for (const std::string_view code : kLanguageCodes) {
    tables.LocalTextSetting(code);
    EXPECT_EQ(LocalText(7, 12), std::string(code) + (code == "ar" ? " 12" : "\n12"));
    EXPECT_EQ(engine.textLanguage, code);
  }
}

TEST_F(TableDataManagerTest, OnlyAChosenLanguageIsSavedAndAnUnknownOneIsIgnored) {
  const auto saved = [] { return Language{SecurityPlayerPrefs::GetInt("CurrenLanguage", -1)}; };
  tables.LocalTextSetting("ja");
  tables.SetCurrentLanguage(Language::AR);
  // Setting AR directly leaves the stored choice at JA.
  EXPECT_EQ(saved(), Language::JA);

  tables.SetCurrentLanguage(Language{22});
  tables.SetCurrentLanguage(Language{-1});
  // Codes are matched by case, so DE is unknown. Neither it nor the two numbers outside the enum
  // displaces AR.
  tables.LocalTextSetting("DE");
  EXPECT_EQ(saved(), Language::AR);

  tables.Object().Destroy();
  Step();
  EXPECT_FALSE(TableDataManager::isArabic);
}

TEST(FormatTextTest, FillsWhatItCanAndLeavesTheRest) {
  // Filling is a single pass: the braces that argument 1 brings in are not filled again, which
  // would give -3.
  EXPECT_EQ(FormatText("{1}, {0}{0}", {-3, "{0}"}), "{0}, -3-3");
  for (const char* broken : {"{", "{}", "{1}", "{/}", "{x}", "{ 0}", "}0{", "a{0"}) {
    EXPECT_EQ(FormatText(broken, {5}), broken);
  }
}

}  // namespace
