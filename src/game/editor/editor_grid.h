// What the stage editor does, apart from how it looks: the 81 cells, the edited stage, the
// palette's selection, the drag of a mouse button over the grid, the spawn-line toggles, the
// count of what is painted, and the stage-wide operations (new, random, mirror, turn). The scene
// component (editor_manager.h) shows it and feeds it the mouse and keys.
#pragma once

#include <array>
#include <functional>
#include <map>
#include <optional>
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

enum class MouseButton { Left, Right, Other };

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

  // The mouse on a cell. A press or a drag over cells paints with the left button and erases
  // with the right; a release ends the drag, and makes a belt of it when the belt is selected.
  void Press(int index, MouseButton button, Vec2 position);
  void Enter(int index);
  void Release(Vec2 position);
  void Scroll(int index, float delta);

  // The record as it is written: the toggles stored, and the drop directions and row lines
  // left out when every cell falls from above.
  Stage RecordToWrite();

  // The toggles show the per-column lines (ToggleOn) or the per-row ones.
  void SetAxis(bool columns);
  void SetRow(TOGGLE_TYPE row, bool on);
  void ToggleBoxSave();
  void ToggleBoxLoad();

  void TextInfoUpdate();

  EBoard* GetEBoard(int index);
  LayerRules RulesOf(PanelType type) const { return m_rules(type); }

  Stage CSD;
  std::optional<Comp> SelectComp;
  bool isControl = false;
  std::vector<EBoard> m_ListEBoard;

  std::array<std::array<bool, MatchDefine::MaxX>, kToggleRows> m_Toggles{};
  bool ToggleOn = true;

  // Each type once, in the order it was first met; pieces before layers.
  std::vector<std::pair<std::string, int>> m_TextInfo;

  // The drag in progress.
  bool isDown = false;
  bool isLeftDown = true;
  Vec2 stratPos{};
  std::vector<int> List_EBoard;

 private:
  void OnLeftSingleDown(EBoard& cell);
  void OnRightSingleDown(EBoard& cell);
  void ConveyerBeltSetting(Vec2 endPos);
  SpawnLine& LineOf(int row, bool columns);

  Rules m_rules;
};

// Every cell a floor with a random piece; the first five kinds of spawn lines and all six colours
// on; no mission and no moves yet.
Stage NewStageRecord();

// The cell that cell `i` goes to.
int RotIdx(int i, RotType type);
