/*
 * Runs the map screen's entry steps. StartUI offers the entry pop-up before it calls UpdateUI, so
 * the header reads the wallet after a hot-time reward has been handled. UpdateUI does not touch
 * the pop-ups, so it can be called by itself to refresh the screen.
 */
#include "game/ui/map/ui_world_map.h"

#include "game/core/game_manager.h"
#include "game/core/sound_manager.h"
#include "game/core/time_manager.h"
#include "game/data/game_data.h"
#include "game/services/ad_manager.h"
#include "game/services/firebase_manager.h"
#include "game/ui/map/stage_item_manager.h"
#include "game/ui/map/world_map_ui.h"
#include "game/ui/windows/window_manager.h"

namespace {

// Past this the player is not asked to rate the game any more.
constexpr int kRateStageLimit = 100;

}  // namespace

void UI_WorldMap::StartUI() {
  if (AdManager::Instance) AdManager::Instance->Banner_Top_Hide();
  if (FirebaseManager::Instance) FirebaseManager::Instance->LogScreen("WorldMap Screen", -1);
  OpenEntryPopup();
  if (AdManager::Instance) AdManager::Instance->Init();
  UpdateUI();
}

void UI_WorldMap::UpdateUI() {
  if (WorldMapUI::Instance) {
    WorldMapUI::Instance->UpdateAssets();
    // Without a TimeManager this passes false, which takes the sale icon down.
    WorldMapUI::Instance->ShopEvent(TimeManager::Instance && TimeManager::Instance->IsHotTime());
  }
  SoundManager::Instance().PlayBGM("intro_bgm");
}

void UI_WorldMap::OpenEntryPopup() {
  TimeManager* time = TimeManager::Instance.Get();
  if (!time) return;
  WindowManager& windows = *WindowManager::Instance;
  const int completeStage = StageItemManager::Instance->CompleteStage;
  const bool isRateAnswered = GameManager::Instance->m_GameData->gameOption.RateRecodeChk;

  // One branch runs at most, so a daily reward that is due together with the hot-time one waits
  // for a later showing.
  if (time->IsHotTimeReward()) {
    time->HotTimeReward();
  } else if (time->IsDailyReward()) {
    windows.Open(WindowIds::daily_reward_window);
  } else if (!isRateAnswered && completeStage < kRateStageLimit &&
             time->IsRateStage(completeStage)) {
    windows.Open(WindowIds::rate_window);
    time->SetRateStage(completeStage);
  }
}
