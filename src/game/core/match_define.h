// Constants that the whole game shares.
#pragma once

namespace MatchDefine {

constexpr int MaxX = 9;
constexpr int MaxY = 9;
constexpr int CellCount = MaxX * MaxY;
constexpr int MaxColor = 6;

// The size of a cell, in world units.
constexpr float BoardWidth = 0.72f;
constexpr float BoardHeight = 0.72f;

constexpr int RewardBoxStageMin = 23;
constexpr int GameContinueFreeStageMax = 20;
// Stages up to this one draw the eye to their goals.
constexpr int MissionAlarmStage = 20;
constexpr int AppearColorMin = 4;

}  // namespace MatchDefine
