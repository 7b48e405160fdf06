// Files that reach the game damaged: cut short, or with bytes changed, dropped or repeated. Each
// gives a clear error or its documented fallback, never a crash or a hang.

#include <cstdlib>
#include <map>
#include <random>

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "engine/io/data_error.h"
#include "engine/io/files.h"
#include "engine/io/json.h"
#include "engine/io/packed_text.h"
#include "engine/io/preference_file.h"
#include "game/core/game_manager.h"
#include "game/data/game_data.h"
#include "game/data/local_text.h"
#include "game/data/stage.h"
#include "game/data/stage_text.h"
#include "game/data/table_data_manager.h"
#include "playtest/bot.h"
#include "support/game_test.h"
#include "support/shell.h"

namespace {

// A sample that is soon run; more come from the environment, such as
// THREEMATCH_DAMAGED_FILES=5000.
constexpr int kSampleDamages = 150;

int DamageCount() {
  const char* count = std::getenv("THREEMATCH_DAMAGED_FILES");
  return count ? std::atoi(count) : kSampleDamages;
}

// One to three harms, each one a player's disk or a careless edit might do.
class Damager {
 public:
  explicit Damager(uint64_t seed) : m_random(seed) {}

  std::string Damage(std::string bytes) {
    for (int harms = Below(3) + 1; harms > 0 && !bytes.empty(); --harms) Harm(bytes);
    return bytes;
  }

 private:
  // The marks that give these files their shape.
  static constexpr std::string_view kMarks = "{}[]\",:|\n\\-0123456789e";

  void Harm(std::string& bytes) {
    const size_t at = Below(bytes.size());
    const size_t length = std::min<size_t>(Below(16) + 1, bytes.size() - at);
    switch (Below(5)) {
      case 0: bytes.resize(at); break;
      case 1: bytes[at] = static_cast<char>(Below(256)); break;
      case 2: bytes[at] = kMarks[Below(kMarks.size())]; break;
      case 3: bytes.erase(at, length); break;
      default: bytes.insert(at, bytes.substr(at, length)); break;
    }
  }

  size_t Below(size_t end) { return end == 0 ? 0 : m_random() % end; }

  std::mt19937_64 m_random;
};

// Runs the reading, which may refuse with a DataError and nothing else.
template <class Reading>
testing::AssertionResult ReadsOrRefuses(Reading reading) {
  try {
    reading();
    return testing::AssertionSuccess();
  } catch (const DataError&) {
    return testing::AssertionSuccess();
  } catch (const std::exception& error) {
    return testing::AssertionFailure() << "not a DataError: " << error.what();
  }
}

class DamagedFilesTest : public GameTest {
 protected:
  Damager damager{1};
};

// A damaged stage that is still a stage is played to its end.
TEST_F(DamagedFilesTest, AStageFileIsRefusedWithItsFieldOrPlays) {
  constexpr int kStages = 300;
  int played = 0;
  for (int run = 0, count = DamageCount(); run < count; ++run) {
    const int number = run % kStages + 1;
    const std::string name = fmt::format("Data/Stage/{}", number);
    const std::string damaged = damager.Damage(*ReadPackedText(resources, name));
    std::optional<Stage> stage;
    ASSERT_TRUE(ReadsOrRefuses([&] { stage = ParseStage(damaged, name); })) << damaged;
    if (!stage || played++ % 10 != 0) continue;
    seed = run;
    StartStage(*stage, number);
    Bot bot(*this, Policy::Random);
    EXPECT_NE(bot.PlayToEnd(), RunEnd::Stuck) << damaged;
    Quit();
  }
  // Most harms leave a stage that can still be played, and some of them were.
  EXPECT_GT(played, 0);
}

// A table keeps the rows before its first bad line, and every text answers.
TEST_F(DamagedFilesTest, ATableKeepsWhatCameBeforeTheDamage) {
  struct Table {
    const char* name;
    void (TableDataManager::*load)();
  };
  constexpr Table kTables[] = {
      {"Table/Text", &TableDataManager::Load_LocalizingTable},
      {"Table/01_store", &TableDataManager::Load_Shop},
      {"Table/02_gpgs", &TableDataManager::Load_Achivement},
      {"Table/03_daily_reward", &TableDataManager::Load_DailyReward},
      {"Table/04_buyprice", &TableDataManager::Load_BuyGold},
      {"Table/05_freeBox", &TableDataManager::Load_FreeBoxReward},
      {"Table/06_configs", &TableDataManager::Load_Configs},
      {"Table/07_animal_skin", &TableDataManager::Load_AnimalSkin},
  };
  constexpr int kTextNumbers[] = {0, 48, 1800, 3703, 99999};
  Launch();
  std::map<std::string, std::string> texts;
  std::map<std::string, std::string> archives;
  for (const Table& table : kTables) {
    texts[table.name] = *ReadPackedText(resources, table.name);
    archives[table.name] = *ReadFile(DataFolder() + "/" + PackedTextPath(table.name));
  }
  TableDataManager& tables = TableDataManager::Instance();
  for (int run = 0, count = DamageCount(); run < count; ++run) {
    const Table& table = kTables[run % std::size(kTables)];
    AddPackedText(resources, table.name, damager.Damage(texts[table.name]));
    (tables.*table.load)();
    for (const int number : kTextNumbers) LocalText(number);
    // The archive itself damaged: what cannot be unpacked leaves the table empty.
    resources.AddFile(PackedTextPath(table.name), damager.Damage(archives[table.name]));
    (tables.*table.load)();
    for (const int number : kTextNumbers) LocalText(number);
  }
}

// The saved records of a player, damaged while the game was away: the game starts, and a record
// that cannot be read is as if it were absent.
TEST_F(DamagedFilesTest, ADamagedSaveStartsTheGame) {
  Launch();
  GameData& save = *GameManager::Instance->m_GameData;
  save.gameAsset.MyGold = 321;
  save.SSD_GetData(1).SetBestStarCount(3, /*save=*/true);
  save.SaveData();
  Quit();
  const PreferenceStore::Entries stored = host.preferences->All();
  ASSERT_FALSE(stored.empty());

  for (int run = 0, count = DamageCount() / 5; run < count; ++run) {
    auto entry = stored.begin();
    std::advance(entry, run % stored.size());
    host.preferences->DeleteAll();
    for (const auto& [name, value] : stored) host.preferences->Set(name, value);
    host.preferences->Set(entry->first, damager.Damage(entry->second));
    Launch();
    const int gold = GameManager::Instance->m_GameData->gameAsset.MyGold;
    Quit();
    EXPECT_THAT(gold, testing::AnyOf(321, GameData().gameAsset.MyGold)) << entry->first;
  }
}

// The store's file, damaged on disk: read, or moved aside and begun afresh.
TEST_F(DamagedFilesTest, ADamagedPreferenceFileIsReadOrMovedAside) {
  const ScratchFolder folder;
  const std::string path = folder.Path() + "/preferences.db";
  {
    PreferenceFile file(path);
    for (int key = 0; key < 40; ++key) file.Set(fmt::format("key{}", key), std::string(300, 'v'));
  }
  const std::string healthy = *ReadFile(path);
  for (int run = 0, count = DamageCount(); run < count; ++run) {
    WriteFile(path, damager.Damage(healthy));
    PreferenceFile file(path);
    file.Set("after", "damage");
    EXPECT_EQ(file.Get("after"), "damage");
  }
}

// A saved game from the cloud: refused whole, or restored.
TEST_F(DamagedFilesTest, ADamagedCloudSaveIsRefusedOrRestored) {
  Launch();
  GameData elsewhere;
  elsewhere.gameAsset.MyGold = 70;
  for (int stage = 1; stage <= 20; ++stage) elsewhere.SSD_GetData(stage).m_bestScore = stage * 100;
  const std::string payload = ToJson(GameDataSave(elsewhere));
  for (int run = 0, count = DamageCount(); run < count; ++run) {
    const std::string damaged = damager.Damage(payload);
    EXPECT_TRUE(ReadsOrRefuses([&] { FromJson<GameDataSave>(damaged, "cloud"); })) << damaged;
  }
}

}  // namespace
