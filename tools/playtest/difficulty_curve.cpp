#include "playtest/difficulty_curve.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/io/fields.h"
#include "engine/io/resources.h"
#include "engine/scene/scene_builder.h"
#include "game/ui/tutorial/tutorial_info.h"
#include "game/ui/tutorial/tutorial_manager.h"
#include "playtest/headless_game.h"
#include "playtest/workers.h"

namespace {

constexpr int kEasyWinRate = 90;
// The first stages, which teach the game.
constexpr int kLastOpeningStage = 20;
// By the stage's number modulo five: after the hardest comes the easiest.
constexpr std::array kSawTooth{-10, 10, 5, 0, -5};
constexpr const char* kTutorialTemplate = "Templates/Ui/Tutorial";

}  // namespace

namespace {

// The mean of the section's stages that have no tutorial, such that with the easy ones that have
// one the whole section meets its mean.
float LevelWithoutTutorials(const CurveSection& section, const std::set<int>& tutorialStages) {
  const auto tutorials = static_cast<int>(std::ranges::count_if(
      tutorialStages, [&](int stage) { return stage >= section.first && stage <= section.last; }));
  const int stages = section.last - section.first + 1;
  return static_cast<float>(section.mean * stages - kEasyWinRate * tutorials) /
         static_cast<float>(stages - tutorials);
}

}  // namespace

int TargetWinRate(int stage, const std::set<int>& tutorialStages) {
  if (stage <= kLastOpeningStage || tutorialStages.contains(stage)) return kEasyWinRate;
  const CurveSection* section = &kCurveSections.back();
  for (const CurveSection& each : kCurveSections) {
    if (stage >= each.first && stage <= each.last) section = &each;
  }
  const float level = LevelWithoutTutorials(*section, tutorialStages);
  return static_cast<int>(std::lround(level)) + kSawTooth[stage % kSawTooth.size()];
}

// The template is built in a worker, with the game running for it, so that this process stays
// free to start more workers.
std::set<int> TutorialStages(Resources& content) {
  Workers worker(1, 1, [&content](int) {
    HeadlessGame game(content);
    game.Launch();
    std::vector<int> stages;
    {
      const SceneBuilder builder(content.Get<Template>(kTutorialTemplate));
      for (const auto* manager : builder.Instance().GetComponentsInChildren<TutorialManager>()) {
        for (const Handle<TutorialInfo>& page : manager->List_TutoInfo) {
          if (page) stages.push_back(page->m_Stage);
        }
      }
    }
    game.Quit();
    return ToJson(stages);
  });
  const Workers::Result result = worker.Next();
  if (result.hasCrashed) throw std::runtime_error("reading the tutorial's pages: " + result.text);
  const auto stages = FromJson<std::vector<int>>(result.text, "the tutorial's stages");
  return {stages.begin(), stages.end()};
}
