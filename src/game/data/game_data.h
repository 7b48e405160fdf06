// The player's saved records: one GameData, and a StageSaveData for each stage. Each is stored as
// JSON under its own key, and a field that the stored text lacks keeps its default.
#pragma once

#include <memory>

#include "engine/io/fields.h"

constexpr int kBoosterCount = 3;

// One entry for each booster: hammer, bomb, lightning.
template <class T>
struct BoosterList : std::array<T, kBoosterCount> {};

// A stored list may be of any length. The entries that it lacks keep their defaults.
template <class T>
void ReadJson(JsonValue json, BoosterList<T>& list) {
  for (size_t i = 0; i < std::min(json.ElementCount(), list.size()); ++i) {
    if (!json.Element(i).IsNull()) ReadJson(json.Element(i), list[i]);
  }
}

struct GameInfo {
  void Describe(Fields& field);

  // The next stage to clear. Every stage below it is cleared.
  int currentStage = 1;
};

// The wallet. PlayerAssetManager changes it.
struct GameAsset {
  void Describe(Fields& field);
  // An index that is no booster's is ignored.
  void SetItemCover(int idx, bool isCover);

  int MyGold = 0;
  int MyStar = 0;          // Collected and not yet exchanged.
  int MyReservesGold = 0;  // The coin bank.
  int ExchangesStar = 0;   // Exchanges done.
  BoosterList<int> MyItemCnt{{2, 2, 2}};
  // A booster is covered until its tutorial introduces it.
  BoosterList<bool> CashItemCover{{true, true, true}};
  int FreeRewardnowindex = 0;
};

struct GameOption {
  void Describe(Fields& field);

  bool GamePlayFirst = true;  // The first launch is not finished.
  bool AdsFree = false;
  bool RateRecodeChk = false;  // The rate prompt was answered.
  bool Bg_Snd = true;
  bool Effect_Snd = true;
};

// The next achievement of each series, and the best score of any stage.
struct GameAchivenment {
  void Describe(Fields& field);

  int ClearStageIndex = 0;
  int StarIndex = 0;
  int ComboIndex = 0;
  int ClearPointIndex = 0;
  int BestScore = 0;
};

struct StageSaveData {
  void Describe(Fields& field);
  void Save() const;

  // Each gives the new count.
  int TotalPlayCntPlus(bool save);
  int TotalClearCntPlus(bool save);
  int TotalFailCntPlus(bool save);

  // These only ever raise the best, and save only when they have.
  void SetBestScore(int bestScore, bool save);
  void SetBestStarCount(int starCount, bool save);

  void SetFailCount(bool isFail, bool save);

  int m_stageIdx = 0;
  int m_bestScore = 0;
  int m_bestStartCnt = 0;  // Stars, 0 to 3.
  int m_failCnt = 0;       // Fails in a row.
  int m_totalPlayCnt = 0;
  int m_totalClearCnt = 0;
  int m_totalFailCnt = 0;

 private:
  int CountUp(int& count, bool save);
  void Raise(int& best, int value, bool save);
};

class GameData {
 public:
  static constexpr std::string_view sd_key = "SSD_";

  // Nothing when the key is absent or its text cannot be read as a T.
  template <Record T>
  static std::optional<T> LoadFromPlayerPrefs(const std::string& key) {
    const auto text = LoadText(key);
    if (!text) return std::nullopt;
    try {
      return FromJson<T>(*text, key);
    } catch (const DataError& error) {
      LogLoadError(key, error);
      return std::nullopt;
    }
  }

  // Stores the record and flushes the store.
  template <Record T>
  static void SaveToPlayerPrefs(const std::string& key, const T& record) {
    SaveText(key, ToJson(record));
  }

  // Null when there is no sound record.
  static std::unique_ptr<GameData> LoadData();
  // Stores this record, but not the stages'.
  void SaveData() const;
  void Describe(Fields& field);

  // The stage's one record, which stays at its address for as long as this lives. A stage that
  // has none stored gets a new one, which is not stored until its Save.
  StageSaveData& SSD_GetData(int stage);
  static std::optional<StageSaveData> SSD_Load(int stage);
  // Copies of the records that SSD_GetData has given, in the order it first gave them.
  std::vector<StageSaveData> CachedStages() const;

  int TotalStarCount();
  bool IsAdFree() const { return gameOption.AdsFree; }

  GameInfo gameInfo;
  GameAsset gameAsset;
  GameOption gameOption;
  GameAchivenment gameAchivenment;

 private:
  static std::optional<std::string> LoadText(const std::string& key);
  static void SaveText(const std::string& key, std::string_view text);
  static void LogLoadError(const std::string& key, const DataError& error);

  std::map<int, StageSaveData> m_stageSaveDatas;
  std::vector<int> m_stageOrder;
};

// The payload of the cloud save.
struct GameDataSave {
  GameDataSave() = default;
  explicit GameDataSave(const GameData& data);

  void Describe(Fields& field);
  // Stores every record of the payload, in one flush. Stages that it lacks stay as they are.
  void SavePlayerPrefs() const;

  std::optional<GameData> gameData;
  std::vector<StageSaveData> stageSaveDatas;
};
