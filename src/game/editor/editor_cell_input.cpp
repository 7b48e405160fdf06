#include "game/editor/editor_cell_input.h"

#include "game/editor/editor_manager.h"

void EditorCellInput::OnPointerEnter(const PointerEvent&) {
  if (EditorManager::Instance) EditorManager::Instance->CellEntered(index);
}

void EditorCellInput::OnPointerExit(const PointerEvent&) {
  if (EditorManager::Instance) EditorManager::Instance->CellLeft(index);
}

void EditorCellInput::OnPointerDown(const PointerEvent& event) {
  if (!EditorManager::Instance) return;
  EditorManager::Instance->CellPressed(index, event.button == PointerButton::Secondary,
                                       event.position);
}

void EditorCellInput::OnPointerUp(const PointerEvent& event) {
  if (EditorManager::Instance) EditorManager::Instance->CellReleased(event.position);
}

void EditorPaletteInput::OnPointerClick(const PointerEvent& event) {
  if (event.clickCount == 1 && onClick) onClick(event.button == PointerButton::Secondary);
}
