// Draws the campaign's difficulty as an SVG chart: the win rates of the greedy and the random bot
// on each stage, the curve that the stages aim at, and, for each section of the curve that has
// stages in the chart, the greedy bot's mean beside the section's aim.
#pragma once

#include <string>
#include <vector>

struct CurvePoint {
  int stage = 0;
  // In percent.
  float greedy = 0;
  float random = 0;
  int target = 0;
};

// The points in the order of their stages.
std::string DrawCurveChart(const std::vector<CurvePoint>& points);
