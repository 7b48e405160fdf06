// Owns every object: those of the loaded scene file, and those that outlast a change of scene.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/scene_object.h"

class Scene {
 public:
  Scene();
  ~Scene();

  // The ancestor of all objects.
  SceneObject& Top() { return *m_top; }
  // The object that the scene file describes; an empty one before the first load.
  SceneObject& Root() { return *m_root; }

  // Takes the object out of its scene, so that it stays when another is loaded.
  void KeepAcrossScenes(SceneObject& object);

  // Replaces the scene by "Scenes/<name>". A broken file throws and leaves the old scene as it is.
  // Not for use within a tick: see Engine::RequestScene.
  void Load(const std::string& name);

  // Destroys everything.
  void Clear();

  void FreeLater(SceneObject& object) { m_destroyed.push_back(&object); }
  void FreeDestroyed();

 private:
  std::unique_ptr<SceneObject> m_top;
  SceneObject* m_root;
  std::vector<Handle<SceneObject>> m_destroyed;
};
