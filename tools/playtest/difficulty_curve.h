// The campaign's difficulty curve: the greedy bot's win rate that each stage aims at. The first
// stages are easy, and later ones run in sections, each with its own mean, round which the stages
// rise and fall in a saw-tooth of five, so that an easy stage follows each hard one. A stage that
// brings in something new, with a tutorial page, is easy.
#pragma once

#include <array>
#include <set>

class Resources;

struct CurveSection {
  int first = 0;
  int last = 0;
  // The mean win rate that its stages aim at, in percent.
  int mean = 0;
};

inline constexpr std::array kCurveSections{CurveSection{21, 100, 70}, CurveSection{101, 200, 55},
                                           CurveSection{201, 300, 45}};

// In percent.
int TargetWinRate(int stage, bool hasTutorial);

// The stages that have a tutorial page, from the tutorial's own template.
std::set<int> TutorialStages(Resources& content);
