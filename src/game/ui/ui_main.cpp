/*
 * Drives the loading bar and then leaves the title screen. ProgressLoading() comes first,
 * ProgressState() once for each finished step, and ProgressLoadingEnd() last, which hides the bar
 * and switches the screen.
 */
#include "game/ui/ui_main.h"

#include "engine/scene/scene_fields.h"
#include "engine/ui/image.h"
#include "game/core/game_manager.h"
#include "game/core/sound_manager.h"
#include "game/data/game_data.h"
#include "game/ui/map/stage_item_manager.h"

void UI_Main::ProgressLoading() {
  Progress_bar->fillAmount = 0;
  ShowBar(true);
}

void UI_Main::ProgressState() {
  // The count goes up first, so with 10 steps the third call shows 0.3. The casts keep the
  // division from dropping the fraction.
  Progress_bar->fillAmount = static_cast<float>(++m_Process) / static_cast<float>(m_MaxProcess);
}

void UI_Main::ProgressLoadingEnd() {
  ShowBar(false);
  SoundManager::Instance().PlayBGM("intro_bgm");
  ChanageState();
}

void UI_Main::Describe(Fields& field) {
  field("Progress_bar", Progress_bar);
  field("Progress_barbg", Progress_barbg);
  field("m_MaxProcess", m_MaxProcess);
}

void UI_Main::ShowBar(bool isShown) {
  Progress_bar->Object().SetActive(isShown);
  Progress_barbg->Object().SetActive(isShown);
}

void UI_Main::ChanageState() {
  SoundManager::Instance().PlayEffect("play_click");
  StageItemManager::Instance->Init(/*bRefresh=*/false);

  GameManager& game = *GameManager::Instance;
  // The screen is switched before GameStart() begins the stage on it.
  if (game.m_GameData->gameOption.GamePlayFirst) {
    game.SetGameState(GAMESTATE::ThreeMatch);
    game.GameStart(1);
  } else {
    game.SetGameState(GAMESTATE::WorldMap);
  }
}
