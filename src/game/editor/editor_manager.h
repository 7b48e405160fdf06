// The stage editor scene's controller: it lays out the grid, the palette, the spawn-line
// toggles and the buttons on its canvas, shows the editor's state on them every frame, hands
// the mouse and keys to the editor (editor_grid.h), and on keypad Enter writes the stage's file
// and opens the game on it. What cannot be written, or what the game would refuse, is said on
// screen, and the work stays as it is.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "game/editor/editor_grid.h"

class Image;
class SceneObject;
class Text;

class EditorManager : public Component {
 public:
  static inline Handle<EditorManager> Instance;

  EditorManager();
  ~EditorManager() override;

  EditorGrid& Grid() { return *m_grid; }
  // What the message line says; empty when all went well.
  const std::string& Message() const { return m_message; }

  // A press on a cell (editor_cell_input.h) clears the message line.
  void CellPressed(int index, bool isSecondary, Vec2 position);

  void PlayGame();

  void Describe(Fields& field) override;

  int m_Set = 0;
  int m_Stage = 1;
  // The grid's pitch, in canvas units.
  float CellWidth = 64;
  float CellHight = 64;

 private:
  struct CellView;

  void OnCreate() override;
  void OnStart() override;
  void OnUpdate() override;
  void OnLateUpdate() override;
  void OnDestroy() override;

  void LoadStage();
  // The palette's entries are let go when the scene ends.
  void Destory_Scene();
  void CreateCells();
  void CreatePalette();
  void CreateToggles();
  void ShowCell(const EBoard& cell, CellView& view) const;
  void ShowToggles();
  void ShowText();
  void Act(const std::string& action);

  std::unique_ptr<EditorGrid> m_grid;
  std::vector<std::unique_ptr<CellView>> m_cells;
  // The spawn-line toggles, by row (TOGGLE_TYPE) and column.
  std::array<std::array<Image*, MatchDefine::MaxX>, kToggleRows> m_toggles{};
  Text* ToggleSwitchText = nullptr;
  Text* m_textInfo = nullptr;
  Text* m_messageText = nullptr;
  std::string m_message;
};
