/*
 * Loads, changes and stores the player's progress. The Describe methods name the fields of each
 * record, and LoadFromPlayerPrefs and SaveToPlayerPrefs turn records from and into JSON through
 * SecurityPlayerPrefs. GameData reads a stage's record from the store when it is first asked for
 * and keeps it in a cache, so later callers share one object. Changes to a record stay in memory
 * until a Save, or a call with save set to true. GameDataSave copies the main record and the
 * cached stages into one payload, and writes such a payload back with a single flush.
 */
#include "game/data/game_data.h"

#include <fmt/core.h>

#include "game/data/security_player_prefs.h"
#include "game/util/debug.h"
#include "game/util/numbers.h"

namespace {

constexpr char kGameDataKey[] = "GameData";

// Stage 12 is stored under "SSD_12".
std::string StageKey(int stage) {
  return fmt::format("{}{}", GameData::sd_key, stage);
}

}  // namespace

void GameInfo::Describe(Fields& field) {
  // Far beyond any map, and near enough for the walks over all cleared stages.
  constexpr int kHighestStage = 100'000;
  field("currentStage", currentStage);
  // TotalStarCount loops up to currentStage and makes a record for each step, so this limit also
  // bounds its time and memory.
  field.Require(currentStage <= kHighestStage, "currentStage is too high");
}

void GameAsset::Describe(Fields& field) {
  field("MyGold", MyGold);
  field("MyStar", MyStar);
  field("MyReservesGold", MyReservesGold);
  field("ExchangesStar", ExchangesStar);
  field("MyItemCnt", MyItemCnt);
  field("CashItemCover", CashItemCover);
  field("FreeRewardnowindex", FreeRewardnowindex);
}

void GameAsset::SetItemCover(int idx, bool isCover) {
  if (idx >= 0 && idx < kBoosterCount) CashItemCover[idx] = isCover;
}

void GameOption::Describe(Fields& field) {
  field("GamePlayFirst", GamePlayFirst);
  field("AdsFree", AdsFree);
  field("RateRecodeChk", RateRecodeChk);
  field("Bg_Snd", Bg_Snd);
  field("Effect_Snd", Effect_Snd);
}

void GameAchivenment::Describe(Fields& field) {
  field("ClearStageIndex", ClearStageIndex);
  field("StarIndex", StarIndex);
  field("ComboIndex", ComboIndex);
  field("ClearPointIndex", ClearPointIndex);
  field("BestScore", BestScore);
  // The smallest of the four stands for them all, so one check is enough. BestScore is not part of
  // it.
  field.Require(std::min({ClearStageIndex, StarIndex, ComboIndex, ClearPointIndex}) >= 0,
                "an achievement's index is negative");
}

void StageSaveData::Describe(Fields& field) {
  constexpr int kMostStars = 3;
  field("m_stageIdx", m_stageIdx);
  field("m_bestScore", m_bestScore);
  field("m_bestStartCnt", m_bestStartCnt);
  field("m_failCnt", m_failCnt);
  field("m_totalPlayCnt", m_totalPlayCnt);
  field("m_totalClearCnt", m_totalClearCnt);
  field("m_totalFailCnt", m_totalFailCnt);
  field.Require(m_bestStartCnt >= 0 && m_bestStartCnt <= kMostStars,
                "m_bestStartCnt must be from 0 to 3");
}

// The key comes from m_stageIdx, so that must be set first. SSD_GetData sets it; a record built by
// hand still has 0.
void StageSaveData::Save() const {
  GameData::SaveToPlayerPrefs(StageKey(m_stageIdx), *this);
}

int StageSaveData::TotalPlayCntPlus(bool save) {
  return CountUp(m_totalPlayCnt, save);
}

int StageSaveData::TotalClearCntPlus(bool save) {
  return CountUp(m_totalClearCnt, save);
}

int StageSaveData::TotalFailCntPlus(bool save) {
  return CountUp(m_totalFailCnt, save);
}

void StageSaveData::SetBestScore(int bestScore, bool save) {
  Raise(m_bestScore, bestScore, save);
}

// starCount must not be above 3, the most that Describe accepts when the record is read again.
void StageSaveData::SetBestStarCount(int starCount, bool save) {
  Raise(m_bestStartCnt, starCount, save);
}

// Two fails in a row give 2, and the next call with isFail false gives 0. Unlike Raise, this saves
// even when the number stays the same.
void StageSaveData::SetFailCount(bool isFail, bool save) {
  m_failCnt = isFail ? SaturatingAdd(m_failCnt, 1) : 0;
  if (save) Save();
}

// count must be a field of this same record, since Save writes the whole record and would
// otherwise miss the change. At the largest int the count stays where it is.
int StageSaveData::CountUp(int& count, bool save) {
  count = SaturatingAdd(count, 1);
  if (save) Save();
  return count;
}

void StageSaveData::Raise(int& best, int value, bool save) {
  // An equal value returns here too, which spares a write and a flush. With a best of 2, a 3 is
  // kept and saved, and a later 1 changes nothing.
  if (value <= best) return;
  best = value;
  if (save) Save();
}

std::unique_ptr<GameData> GameData::LoadData() {
  auto data = LoadFromPlayerPrefs<GameData>(kGameDataKey);
  return data ? std::make_unique<GameData>(std::move(*data)) : nullptr;
}

void GameData::SaveData() const {
  SaveToPlayerPrefs(kGameDataKey, *this);
}

// The stage cache and its order are left out because each stage has its own key. A GameData that
// was just loaded therefore starts with an empty cache.
void GameData::Describe(Fields& field) {
  field("gameInfo", gameInfo);
  field("gameAsset", gameAsset);
  field("gameOption", gameOption);
  field("gameAchivenment", gameAchivenment);
}

StageSaveData& GameData::SSD_GetData(int stage) {
  // A map never moves its entries, so references given out earlier stay valid as more stages are
  // added.
  const auto [entry, isNew] = m_stageSaveDatas.try_emplace(stage);
  StageSaveData& record = entry->second;
  if (isNew) {
    record = SSD_Load(stage).value_or(StageSaveData());
    // Set after the load, because a new record holds 0 here and a stored one might hold another
    // number than its key.
    record.m_stageIdx = stage;
    // Done once for each new entry, so the list and the map hold the same stages, and CachedStages
    // can use at() without a miss.
    m_stageOrder.push_back(stage);
  }
  return record;
}

std::optional<StageSaveData> GameData::SSD_Load(int stage) {
  return LoadFromPlayerPrefs<StageSaveData>(StageKey(stage));
}

std::vector<StageSaveData> GameData::CachedStages() const {
  std::vector<StageSaveData> records;
  for (const int stage : m_stageOrder) records.push_back(m_stageSaveDatas.at(stage));
  return records;
}

int GameData::TotalStarCount() {
  int stars = 0;
  // With currentStage at 3 this adds up stages 1, 2 and 3. Each one enters the cache, and so also
  // any GameDataSave made afterwards.
  for (int stage = 1; stage <= gameInfo.currentStage; ++stage) {
    stars += SSD_GetData(stage).m_bestStartCnt;
  }
  return stars;
}

std::optional<std::string> GameData::LoadText(const std::string& key) {
  // Stands for "no value", so a stored text of exactly "-1" would read as absent as well.
  constexpr std::string_view kAbsent = "-1";
  std::string text = SecurityPlayerPrefs::GetString(key, kAbsent);
  if (text == kAbsent) return std::nullopt;
  return text;
}

void GameData::SaveText(const std::string& key, std::string_view text) {
  SecurityPlayerPrefs::SetString(key, text);
  SecurityPlayerPrefs::Save();
}

void GameData::LogLoadError(const std::string& key, const DataError& error) {
  Util::Debug::LogError(fmt::format("error Load Data {} {}", key, error.what()));
}

// Takes copies, so later changes to data do not reach the payload. Stages not yet asked for
// through SSD_GetData are not in it.
GameDataSave::GameDataSave(const GameData& data)
    : gameData(data), stageSaveDatas(data.CachedStages()) {}

void GameDataSave::Describe(Fields& field) {
  field("gameData", gameData);
  field("stageSaveDatas", stageSaveDatas);
}

// A flush for each record would take seconds, and could leave half a restore behind.
void GameDataSave::SavePlayerPrefs() const {
  // Only the store changes. A GameData already in memory keeps its old records and must be loaded
  // anew to show these.
  if (gameData) SecurityPlayerPrefs::SetString(kGameDataKey, ToJson(*gameData));
  for (const StageSaveData& stage : stageSaveDatas) {
    // An entry that was null in the list keeps the default index 0, and storing it would create a
    // record for a stage 0.
    const bool wasNullEntry = stage.m_stageIdx == 0;
    if (!wasNullEntry) SecurityPlayerPrefs::SetString(StageKey(stage.m_stageIdx), ToJson(stage));
  }
  SecurityPlayerPrefs::Save();
}
