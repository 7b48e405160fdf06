// The editor scene on the headless host, in a scratch working folder, so that what it writes
// never touches the project's own stage files.
#pragma once

#include <filesystem>

#include "engine/scene/scene.h"
#include "game/data/data_manager.h"
#include "game/data/stage_text.h"
#include "game/editor/comp_manager.h"
#include "game/editor/editor_manager.h"
#include "game/editor/stage_file.h"
#include "support/game_test.h"
#include "support/shell.h"

class EditorTest : public GameTest {
 protected:
  EditorTest() : m_home(std::filesystem::current_path()) {
    std::filesystem::current_path(m_scratch.Path());
  }
  ~EditorTest() override { std::filesystem::current_path(m_home); }

  // The editor on the stage, ready for the mouse.
  EditorGrid& OpenEditor(int stage) {
    PrepareEditorMode(resources, stage);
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
