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

// A right click opens a button's list; a left click on an entry there puts it on the button and
// selects it, and the list closes. The button then stands for that entry.
TEST_F(EditorTest, AnEntryChosenFromAButtonsListIsSelectedAndStaysOnTheButton) {
  OpenEditor(1);
  SceneObject& bomb = At("Canvas/Editor/Bomb");
  SceneObject& list = *bomb.Find("Extension");
  EXPECT_FALSE(list.IsActive());
  finger->Tap(Finger::ScreenPointOf(bomb), PointerButton::Secondary);
  ASSERT_TRUE(list.IsActive());
  finger->Tap(*list.Find("Entry3"));
  EXPECT_FALSE(list.IsActive());
  const ItemComp* blueBomb = CompManager::GetItemComp(ItemType::Bomb, ColorType::BLUE);
  EXPECT_EQ(EditorManager::Instance->Grid().SelectComp(), blueBomb);

  finger->Tap(At("Canvas/Editor/Normal"));
  EXPECT_NE(EditorManager::Instance->Grid().SelectComp(), blueBomb);
  finger->Tap(bomb);
  EXPECT_EQ(EditorManager::Instance->Grid().SelectComp(), blueBomb);
}

}  // namespace
