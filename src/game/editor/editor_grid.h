// What the stage editor does, apart from how it looks: the 81 cells, the edited stage, the
// palette's selection, the drag of a mouse button over the grid, the spawn-line toggles, the
// count of what is painted, and the stage-wide operations (new, random, mirror, turn). The scene
// component (editor_manager.h) shows it and feeds it the keys; the cells take the mouse. The drag
// and the selection are the scene's, kept here rather than shared by every editor that a process
// opens.
#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "engine/base/math.h"
#include "game/data/stage.h"
#include "game/editor/comp.h"
#include "game/editor/e_board.h"

class Random;

// What may share a cell with a layer of a type.
struct LayerRules {
  bool ItemExist = true;
  bool TogetherMission = true;
};

enum class RotType { X, Y, R };

enum class TOGGLE_TYPE { DEFAULT, FOOD, SPIRAL, DONUT, TIMEBOMB, MYSTERY, CHAMELEON, KEY, NUM };
constexpr int kToggleRows = static_cast<int>(TOGGLE_TYPE::NUM);

class EditorGrid {
 public:
  using Rules = std::function<LayerRules(PanelType)>;

  explicit EditorGrid(Rules rules);
  EditorGrid(const EditorGrid&) = delete;
  EditorGrid& operator=(const EditorGrid&) = delete;

  // Shows the stage, which becomes the edited record.
  void Open(Stage stage);
  // Shows CSD on the grid, changing nothing but missing drop directions.
  void SetStage();

  void NewStage();
  void RandomStage(Random& random);
  void RotStage(RotType type);
  void RotStage_Drop(RotType type);

  // The record as it is written: the toggles stored, and the drop directions and row lines
  // left out when every cell falls from above.
  Stage RecordToWrite();

  // The toggles show the per-column lines (ToggleOn) or the per-row ones.
  void SetAxis(bool columns);
  // A whole row of toggles set at once, from its master toggle.
  void clickAllCheckToggle(int idxType, bool isOn);
  void ToggleBoxSave();
  void ToggleBoxLoad();

  // Recounts what the cells hold and draws the count text anew.
  void TextInfoUpdate();
  void TextInfoInit();
  void SetTextInfo(ItemType type, int Plus);
  void SetTextInfo(PanelType type, int Plus);
  void DrawTextInfo();

  const Comp* SelectComp() const { return m_SelectComp; }
  // A palette entry; the cells' drop arrows show only while it is a drop direction.
  void SelectComp(const Comp* entry);

  EBoard* GetEBoard(int index);
  LayerRules RulesOf(PanelType type) const { return m_rules(type); }

  Stage CSD;
  bool isControl = false;
  std::vector<EBoard> m_ListEBoard;

  std::array<std::array<bool, MatchDefine::MaxX>, kToggleRows> m_Toggles{};
  bool ToggleOn = true;

  // Each type once, in the order it was first met; what the count label shows.
  std::vector<std::pair<ItemType, int>> Dic_TextInfo_Item;
  std::vector<std::pair<PanelType, int>> Dic_TextInfo_Panel;
  std::string TextInfo;

  // The drag in progress, shared by the cells.
  bool isDown = false;
  bool isLeftDown = true;
  Vec2 stratPos{};
  std::vector<int> List_EBoard;

 private:
  SpawnLine& LineOf(int row, bool columns);

  Rules m_rules;
  const Comp* m_SelectComp = nullptr;
};

// Every cell a floor with a random piece; the first five kinds of spawn lines and all six colours
// on; no mission and no moves yet.
Stage NewStageRecord();

// The cell that cell `i` goes to.
int RotIdx(int i, RotType type);
// Moves the stage's layers, pieces and focus as the editor's Mirror and Turn buttons do.
void RotStageCells(Stage& stage, RotType type);
