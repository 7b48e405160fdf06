/*
 * Checks the player's records as stored text: the main record, one record per stage, and the cloud
 * payload that bundles them. Data goes from the objects into the preferences and is read back
 * either as text or through a fresh GameData. A main record that cannot be used reads as absent as
 * a whole, while one that merely lacks fields is filled with defaults.
 */
#include "game/data/game_data.h"

#include "game/data/security_player_prefs.h"
#include "support/engine_test.h"

namespace {

using GameDataTest = EngineTest;
using testing::ElementsAre;

TEST_F(GameDataTest, ANewPlayersRecordsAreStoredInThisForm) {
  GameData data;
  // Indices just outside the three covers are ignored, so all of them are still true in the text
  // below.
  data.gameAsset.SetItemCover(-1, false);
  data.gameAsset.SetItemCover(3, false);
  data.SaveData();
  data.SSD_GetData(12).Save();

  EXPECT_FALSE(host.Preferences().HasUnflushedChanges());
  // The names and their order are the stored form itself; a field renamed here would not be found
  // in records already written.
  EXPECT_EQ(SecurityPlayerPrefs::GetString("GameData", ""),
            R"({"gameInfo":{"currentStage":1},)"
            R"("gameAsset":{"MyGold":0,"MyStar":0,"MyReservesGold":0,"ExchangesStar":0,)"
            R"("MyItemCnt":[2,2,2],"CashItemCover":[true,true,true],"FreeRewardnowindex":0},)"
            R"("gameOption":{"GamePlayFirst":true,"AdsFree":false,"RateRecodeChk":false,)"
            R"("Bg_Snd":true,"Effect_Snd":true},)"
            R"("gameAchivenment":{"ClearStageIndex":0,"StarIndex":0,"ComboIndex":0,)"
            R"("ClearPointIndex":0,"BestScore":0}})");
  EXPECT_EQ(SecurityPlayerPrefs::GetString("SSD_12", ""),
            R"({"m_stageIdx":12,"m_bestScore":0,"m_bestStartCnt":0,"m_failCnt":0,)"
            R"("m_totalPlayCnt":0,"m_totalClearCnt":0,"m_totalFailCnt":0})");
}

TEST_F(GameDataTest, WhatAStoredRecordLacksKeepsItsDefault) {
  SecurityPlayerPrefs::SetString(
      "GameData", R"({"gameAsset": {"MyItemCnt": [9], "CashItemCover": [false, null, false, true]},
                      "gameInfo": null, "unknown": 1})");
  const auto data = GameData::LoadData();
  ASSERT_TRUE(data);
  EXPECT_EQ(data->gameInfo.currentStage, 1);
  EXPECT_THAT(data->gameAsset.MyItemCnt, ElementsAre(9, 2, 2));
  EXPECT_THAT(data->gameAsset.CashItemCover, ElementsAre(false, true, false));
}

TEST_F(GameDataTest, AnUnusableRecordReadsAsAbsent) {
  for (const char* text : {"", "{", "[]", "null", R"({"gameAsset": {"MyGold": 3000000000}})",
                           R"({"gameInfo": {"currentStage": 2147483647}})",
                           R"({"gameAchivenment": {"StarIndex": -1}})"}) {
    SecurityPlayerPrefs::SetString("GameData", text);
    EXPECT_FALSE(GameData::LoadData()) << text;
  }
}

TEST_F(GameDataTest, AStageIsStoredOnlyWhenAskedAndItsBestsOnlyRise) {
  GameData data;
  StageSaveData& stage = data.SSD_GetData(2);
  stage.SetBestScore(500, false);
  // Lower than 500, so the best stays and nothing is written, even though saving was asked for;
  // the load below finds no record.
  stage.SetBestScore(499, true);
  stage.SetFailCount(true, false);
  EXPECT_EQ(stage.TotalFailCntPlus(false), 1);
  EXPECT_FALSE(GameData::SSD_Load(2));

  stage.SetBestStarCount(2, true);
  // Saving the stars writes the whole stage, so the score and the fail count held back earlier are
  // stored along with them.
  EXPECT_EQ(ToJson(GameData().SSD_GetData(2)), ToJson(stage));
  EXPECT_EQ(stage.m_bestScore, 500);
  stage.SetFailCount(false, true);
  EXPECT_EQ(GameData::SSD_Load(2)->m_failCnt, 0);

  data.gameInfo.currentStage = 5;
  data.SSD_GetData(5).m_bestStartCnt = 1;
  data.SSD_GetData(6).m_bestStartCnt = 3;
  // Stage 2 brings 2 stars and stage 5 brings 1. The 3 stars of stage 6 do not count, as it lies
  // beyond the current stage.
  EXPECT_EQ(data.TotalStarCount(), 3);
  // The reference taken at the start still names the same object after other stages were added, so
  // callers may hold on to it.
  EXPECT_EQ(&data.SSD_GetData(2), &stage);
}

TEST_F(GameDataTest, ACloudPayloadRestoresItsRecordsAndLeavesOtherStagesAlone) {
  GameData elsewhere;
  elsewhere.gameAsset.MyGold = 70;
  elsewhere.SSD_GetData(3).m_bestScore = 300;
  elsewhere.SSD_GetData(1).m_bestScore = 100;
  const auto payload = FromJson<GameDataSave>(ToJson(GameDataSave(elsewhere)), "payload");
  // Stage 3 was asked for before stage 1 and comes first, so the payload's list cannot be searched
  // as if it rose by stage number.
  EXPECT_EQ(payload.stageSaveDatas.at(0).m_stageIdx, 3);

  for (const int stage : {1, 2}) GameData().SSD_GetData(stage).SetBestScore(999, true);
  payload.SavePlayerPrefs();
  EXPECT_FALSE(host.Preferences().HasUnflushedChanges());
  const auto data = GameData::LoadData();
  EXPECT_EQ(data->gameAsset.MyGold, 70);
  // The payload replaces a stage's record even by a lower score, 999 by 100. Stage 2 is not in it
  // and keeps its 999.
  EXPECT_EQ(data->SSD_GetData(1).m_bestScore, 100);
  EXPECT_EQ(data->SSD_GetData(2).m_bestScore, 999);
  EXPECT_EQ(data->SSD_GetData(3).m_bestScore, 300);
}

}  // namespace
