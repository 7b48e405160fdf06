/*
 * Builds the stage list from the save and drives the grid that shows it. Init rebuilds the list
 * and CompleteStage, and Co_ListUpdate sets the grid up on its first run, scrolls to a target
 * stage and starts the star reveal. The grid calls OnGetItemByIndex for its buttons, so a button
 * asked for before the list is filled comes up hidden. IsGameEndAction and NowPlayEndStage hold
 * the finished stage until UpdateListAction consumes them.
 */
#include "game/ui/map/stage_item_manager.h"

#include "engine/scene/scene_fields.h"
#include "engine/ui/grid_view.h"
#include "game/core/game_manager.h"
#include "game/data/game_data.h"
#include "game/ui/map/stage_item.h"

void StageItemManager::Describe(Fields& field) {
  field("m_gridView", m_gridView);
  field("LastStage", LastStage);
  field.Require(m_gridView, "the map needs its grid");
  field.Require(LastStage > 0, "the map needs a stage");
}

void StageItemManager::OnCreate() {
  if (!Instance) Instance = this;
}

void StageItemManager::Init(bool bRefresh) {
  GameData& save = *GameManager::Instance->m_GameData;
  int& currentStage = save.gameInfo.currentStage;
  // The reference writes the raised value back into the save's data: a 0 becomes 1, and
  // CompleteStage is then 0.
  currentStage = std::max(currentStage, 1);
  CompleteStage = currentStage - 1;

  // Buttons hold copies of their entries, so they show the old state until the grid refreshes
  // them.
  m_StageDatas.clear();
  m_StageDatas.reserve(LastStage);
  for (int stage = 1; stage <= LastStage; ++stage) {
    m_StageDatas.push_back({.stageNum = stage, .stageSaveData = &save.SSD_GetData(stage)});
  }

  if (!m_bfirstInit) {
    ListPostionSetting(CompleteStage);
    // With nothing cleared, the call above returns before its refresh, so a wanted refresh needs
    // its own call.
    if (bRefresh) ItemAllUpdata();
  }
  if (Object().IsActive()) StartRoutine(Co_ListUpdate());
}

void StageItemManager::ListPostionSetting(int stage) {
  if (stage <= 0) return;
  m_gridView->ScrollToItem(stage - 1);
  ItemAllUpdata();
}

StageItem* StageItemManager::FindStageToStageIndex(int stage) const {
  SceneObject* item = m_gridView->ShownItem(stage - 1);
  return item ? item->GetComponent<StageItem>() : nullptr;
}

void StageItemManager::UpdateListAction() {
  if (!IsGameEndAction) return;
  // Cleared before the reveal, so that of several runs of Co_ListUpdate just one plays it.
  IsGameEndAction = false;
  if (StageItem* item = FindStageToStageIndex(NowPlayEndStage)) item->StarDisplay();
  NowPlayEndStage = 0;
}

void StageItemManager::ItemAllUpdata() {
  m_gridView->RefreshShownItems();
}

SceneObject* StageItemManager::OnGetItemByIndex(GridView& grid, int itemIndex) {
  if (itemIndex < 0) return nullptr;
  SceneObject& object = grid.NewItem();
  auto* item = object.GetComponent<StageItem>();
  if (!item) return nullptr;
  const bool isListed = itemIndex < static_cast<int>(m_StageDatas.size());
  item->Init(isListed ? &m_StageDatas[itemIndex] : nullptr);
  return &object;
}

// After a clear the map shows that stage and reveals its stars; otherwise it shows the stage last
// played, or the last cleared one, scrolling only when that is out of view.
Routine StageItemManager::Co_ListUpdate() {
  co_await NextFrame();

  int target = 1;
  bool needsScroll = false;
  if (IsGameEndAction && NowPlayEndStage > 0) {
    target = NowPlayEndStage;
    needsScroll = true;
  } else if (!IsGameEndAction && NowPlayStage > 0) {
    target = NowPlayStage;
    needsScroll = !IsShown(target);
  } else if (NowPlayStage <= 0 && NowPlayEndStage <= 0) {
    target = CompleteStage;
    needsScroll = !IsShown(target);
  }

  if (m_bfirstInit) {
    // OnEnable, OnStart and Init each start a run. Clearing the flag before the wait keeps a
    // second run from setting the grid up again.
    m_bfirstInit = false;
    m_gridView->SetItems(LastStage, [this](GridView& grid, int index, int, int) {
      return OnGetItemByIndex(grid, index);
    });
    co_await NextFrame();
    ListPostionSetting(target);
    co_return;
  }

  if (needsScroll) ListPostionSetting(target);
  while (!IsShown(target)) co_await NextFrame();
  // The reveal needs the button itself, hence the wait until the grid shows it.
  UpdateListAction();
}
