// What the workbench knows of each kind of goal.
#pragma once

#include <optional>

#include "game/data/mission_types.h"
#include "game/data/panel_types.h"

struct SwapForecast;

// The layer that the goal asks to have removed, if it is such a goal.
std::optional<PanelType> LayerOfGoal(MissionKind kind);

// Whether the goal has a row of its own below.
bool IsServed(MissionKind kind);

// How much nearer the swap brings the goal, in plain pieces cleared, when `needed` are still
// wanted. A kind that has no row is not played for.
float WorthForGoal(const SwapForecast& swap, MissionKind kind, int needed);
