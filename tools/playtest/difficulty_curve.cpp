#include "playtest/difficulty_curve.h"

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
constexpr std::array kSawTooth{-14, 14, 7, 0, -7};
constexpr const char* kTutorialTemplate = "Templates/Ui/Tutorial";

}  // namespace

int TargetWinRate(int stage, bool hasTutorial) {
  if (stage <= kLastOpeningStage || hasTutorial) return kEasyWinRate;
  int mean = kCurveSections.back().mean;
  for (const CurveSection& section : kCurveSections) {
    if (stage >= section.first && stage <= section.last) mean = section.mean;
  }
  return mean + kSawTooth[stage % kSawTooth.size()];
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
