// Opens and closes the windows, over whatever screen is shown. A layout is loaded when it is first
// opened and kept for reuse. The windows that answer the back key form a stack, with the dim
// background directly beneath the topmost; any other window lies above them all.
//
// It also owns the back key, and what happens when the game comes back from the background.
#pragma once

#include <map>
#include <vector>

#include "engine/scene/scene_object.h"
#include "game/ui/windows/base_window.h"
#include "game/ui/windows/window_ids.h"

class WindowManager : public Component {
 public:
  static inline Handle<WindowManager> Instance;

  // The window, topmost and after its OnInit, for the caller to fill in. Null when there is no such
  // layout, or the window is no T.
  template <class T>
  T* Open(WindowIds id, bool isPlayEff = true) {
    return dynamic_cast<T*>(OpenWindow(id, isPlayEff));
  }
  void Open(WindowIds id) { OpenWindow(id, true); }

  // Open or not; null when it was never loaded.
  BaseWindow* GetWindow(WindowIds id) const;
  template <class T>
  T* GetWindow(WindowIds id) const {
    const BaseWindow* window = GetWindow(id);
    return window ? window->Object().GetComponent<T>() : nullptr;
  }
  bool IsActive(WindowIds id) const;

  // At once, without the clip that BaseWindow::Close plays.
  void Close(BaseWindow* win);
  void Close(WindowIds id) { Close(GetWindow(id)); }
  // At once and silently.
  void CloseAll();

  void Describe(Fields& field) override;

 private:
  void OnCreate() override;
  void OnUpdate() override;

  BaseWindow* OpenWindow(WindowIds id, bool isPlayEff);
  BaseWindow* Load(WindowIds id);
  void Restack();

  void OnBackKey();
  void OnBackKeyWithoutWindow();
  void OnApplicationPause(bool isPaused);
  void OnReturnFromBackground();

  Handle<SceneObject> m_windowRoot;
  Handle<SceneObject> m_background;
  std::map<WindowIds, Handle<BaseWindow>> m_windowList;
  // Oldest first.
  std::vector<Handle<BackBaseWindow>> m_backWindowList;
  bool isPause = false;
};
