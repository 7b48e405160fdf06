#include "game/core/game_manager.h"
#include "game/ui/tutorial/tutorial_info.h"
#include "game/ui/tutorial/tutorial_manager.h"
#include "support/stage_test.h"
#include <iostream>

namespace {

class TutorialTest : public StageTest {
 protected:
  static TutorialManager& Tutorial() { return *TutorialManager::Instance; }

  // The stage as the map starts it, up to its first page.
  void StartRealStage(int stage) {
    if (!engine) Launch();
    Match().m_DataSet = 0;
    GameManager::Instance->GameStart(stage);
    StepUntil([] { return Match().m_MatchState == MatchState::Playing; });
  }
};

TEST_F(TutorialTest, Debug) {
  seed = 3;
  StartRealStage(1);
  Settle();
  DragCell({4, 3}, {4, 4});
  StepUntil([&] { return !Tutorial().isDirty; });
  StepUntil([&] { return Tutorial().isDirty; });
  std::cerr << "index " << Tutorial().CurrentInfoIndex << " rest " << IsStageAtRest() << "\n";
  for (int i = 0; i < 5; ++i) {
  finger->Tap(*Tutorial().Btn_Next);
  Step();
  std::cerr << "index " << Tutorial().CurrentInfoIndex << " dirty " << Tutorial().isDirty << "\n";
  }
  StepSeconds(1);
  std::cerr << "index " << Tutorial().CurrentInfoIndex << " dirty " << Tutorial().isDirty << "\n";
}

}  // namespace
