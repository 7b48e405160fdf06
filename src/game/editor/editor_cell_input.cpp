/*
 * Turns pointer events into calls on the editor. Enter, exit and release go straight to the cell
 * with the component's index, while a press goes through EditorManager, which clears its message
 * first.
 */
#include "game/editor/editor_cell_input.h"

#include "game/editor/editor_manager.h"

namespace {

// Null without an editor or for an index off the board, so each caller tests it.
EBoard* Cell(int index) {
  return EditorManager::Instance ? EditorManager::Instance->Grid().GetEBoard(index) : nullptr;
}

}  // namespace

void EditorCellInput::OnPointerEnter(const PointerEvent&) {
  if (EBoard* cell = Cell(index)) cell->EventPointerEnter();
}

void EditorCellInput::OnPointerExit(const PointerEvent&) {
  if (EBoard* cell = Cell(index)) cell->EventPointerExit();
}

void EditorCellInput::OnPointerDown(const PointerEvent& event) {
  if (!EditorManager::Instance) return;
  EditorManager::Instance->CellPressed(index, event.button == PointerButton::Secondary,
                                       event.position);
}

void EditorCellInput::OnPointerUp(const PointerEvent& event) {
  if (EBoard* cell = Cell(index)) cell->EventPointerUp(event.position);
}

void EditorPaletteInput::OnPointerClick(const PointerEvent& event) {
  // Events with a clickCount above 1 are dropped.
  if (event.clickCount == 1 && onClick) onClick(event.button == PointerButton::Secondary);
}
