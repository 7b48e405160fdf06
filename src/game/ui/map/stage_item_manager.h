// The map's list of stages, and how far the player has come on it. It fills the scrolling grid with
// one button per stage, scrolls to the stage that was played last and, after a clear, has that
// stage's button reveal its stars.
#pragma once

#include <vector>

#include "engine/scene/component.h"

class GridView;
class StageItem;
struct StageSaveData;

// One stage of the list.
struct StageData {
  int stageNum = 0;
  StageSaveData* stageSaveData = nullptr;
  // The stars shown.
  int startCount = 0;
  // The stage is cleared.
  bool isOpen = false;
};

class StageItemManager : public Component {
 public:
  static inline Handle<StageItemManager> Instance;

  // Reads the list anew from the save.
  void Init(bool bRefresh);

  bool isLastStage() const { return LastStage == CompleteStage; }
  bool isNewStage() const { return NowPlayStage == CompleteStage + 1; }

  // Puts the stage's button where the first one stands at the start, then refreshes every button.
  void ListPostionSetting(int stage);
  // Null when the stage's button is out of view.
  StageItem* FindStageToStageIndex(int stage) const;
  // Has a stage that was just cleared reveal its stars.
  void UpdateListAction();
  void ItemAllUpdata();

  void Describe(Fields& field) override;

  int CompleteStage = 0;
  int NowPlayStage = 0;
  int NowPlayEndStage = 0;
  bool IsGameEndAction = false;
  int LastStage = 300;

 private:
  void OnCreate() override;
  void OnEnable() override { StartRoutine(Co_ListUpdate()); }
  void OnStart() override { StartRoutine(Co_ListUpdate()); }

  SceneObject* OnGetItemByIndex(GridView& grid, int itemIndex);
  Routine Co_ListUpdate();
  bool IsShown(int stage) const { return FindStageToStageIndex(stage) != nullptr; }

  Handle<GridView> m_gridView;
  std::vector<StageData> m_StageDatas;
  bool m_bfirstInit = true;
};
