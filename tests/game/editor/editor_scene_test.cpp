#include "editor_fixture.h"
#include "engine/input/input.h"
#include "engine/io/files.h"
#include "game/board/board.h"
#include "game/core/game_manager.h"
#include "game/match/match_manager.h"
#include "game/ui/tutorial/tutorial_manager.h"

namespace {

// The player's road through the editor: paint with the mouse, keypad Enter, play what was
// painted, and come back with the editor button.
TEST_F(EditorTest, APaintedCellIsInPlayAfterKeypadEnterAndTheEditorButtonLeadsBack) {
  OpenEditor(1);
  finger->Tap(At("Canvas/Editor/Bomb"));
  finger->Tap(At("Canvas/Editor/EditorField/Cell58"));
  Step();
  ASSERT_EQ(EditorManager::Instance->Grid().CSD.items[58], ItemType::Bomb);

  engine->GetInput().Push(KeyChanged{Key::KeypadEnter, true});
  Step();
  engine->GetInput().Push(KeyChanged{Key::KeypadEnter, false});
  StepUntil([] {
    return MatchManager::Instance && MatchManager::Instance->m_CSD &&
           GameManager::EqualCurrentGameState(GAMESTATE::ThreeMatch);
  });
  StepSeconds(1);
  EXPECT_TRUE(MatchManager::Instance->GetBoard(4, 6)->Holds(ItemType::Bomb));
  EXPECT_TRUE(ReadFile(StageFile(1)));  // Its folder was made.

  StepSeconds(4);  // The stage's mission window closes by itself, and stage 1's tutorial begins.
  TutorialManager::Instance->OnClick_Skip();
  Step();
  finger->Tap(At("Canvas/StageScreen/EditorButton"));
  StepUntil([] { return EditorManager::Instance; });
  Step(2);
  EXPECT_EQ(EditorManager::Instance->Grid().CSD.items[58], ItemType::Bomb);
}

}  // namespace
