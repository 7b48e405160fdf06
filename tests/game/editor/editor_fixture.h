// The editor scene on the headless host, in a scratch working folder, so that what it writes
// never touches the project's own stage files.
#pragma once

#include <filesystem>
#include <stdexcept>

#include "engine/scene/scene.h"
#include "game/data/data_manager.h"
#include "game/data/stage_text.h"
#include "game/editor/comp_manager.h"
#include "game/editor/editor_manager.h"
#include "game/editor/stage_file.h"
#include "support/game_test.h"
#include "support/shell.h"

// The palette's own entries, which the editor scene registers.
template <class T>
const T& Registered(const T* entry) {
  if (!entry) throw std::logic_error("the palette has no such entry");
  return *entry;
}
inline const PanelComp& PanelEntry(PanelType type, int defence) {
  return Registered(CompManager::GetPanelComp(type, defence));
}
inline const ItemComp& PieceEntry(ItemType type, ColorType color) {
  return Registered(CompManager::GetItemComp(type, color));
}
inline const DropComp& DropEntry(DROP_DIR dir) {
  return Registered(CompManager::GetDropComp(dir));
}
inline const EtcComp& FocusEntry() {
  return Registered(CompManager::GetEtcComp(EtcType::Focus));
}

// A press and release on one cell with the entry selected.
inline void Paint(EditorGrid& grid, const Comp& entry, int cell,
                  MouseButton button = MouseButton::Left) {
  grid.SelectComp(&entry);
  grid.GetEBoard(cell)->EventPointerDown(button, {});
  grid.GetEBoard(cell)->EventPointerUp({});
}

class EditorTest : public GameTest {
 protected:
  EditorTest() : m_home(std::filesystem::current_path()) {
    std::filesystem::current_path(m_scratch.Path());
  }
  ~EditorTest() override { std::filesystem::current_path(m_home); }

  // The editor on the stage, ready for the mouse.
  EditorGrid& OpenEditor(int stage, const std::string& packedFolder = "") {
    PrepareEditorMode(resources, stage, packedFolder);
    Start();
    engine->GetScene().Load(kEditorScene);
    Step(2);
    return EditorManager::Instance->Grid();
  }

  static std::string StageFile(int stage) { return DataManager::StagePath(stage, 0); }

 private:
  ScratchFolder m_scratch;
  std::filesystem::path m_home;
};
