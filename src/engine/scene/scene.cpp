/*
 * Keeps the loaded scene and the lasting objects side by side under one top object, so that a load
 * replaces just the root. Destroyed objects gather in a list until FreeDestroyed runs their hooks
 * and releases them.
 */
#include "engine/scene/scene.h"

#include "engine/engine.h"
#include "engine/io/resources.h"
#include "engine/scene/scene_builder.h"
#include "engine/scene/scheduler.h"

Scene::Scene() : m_top(new SceneObject("")), m_root(&m_top->AddChild("")) {}

Scene::~Scene() = default;

void Scene::KeepAcrossScenes(SceneObject& object) {
  object.SetParent(*m_top, Keep::WorldPlacement);
}

void Scene::Load(const std::string& name) {
  // Built first: if this throws, the old root is untouched.
  SceneBuilder builder(TheEngine().GetResources().Get<Template>("Scenes/" + name));
  m_root->Destroy();
  FreeDestroyed();
  m_root = &builder.AttachTo(*m_top);
  builder.Wake();
}

void Scene::Clear() {
  while (!m_top->Children().empty()) {
    m_top->Children().front()->Destroy();
    FreeDestroyed();
  }
  m_root = &m_top->AddChild("");
}

// Every hook runs before anything is freed; a hook may destroy further objects.
void Scene::FreeDestroyed() {
  // By index, since a hook that destroys more objects makes the list grow.
  for (size_t i = 0; i < m_destroyed.size(); ++i) {
    for (Component* component : m_destroyed[i]->AllComponents()) component->Destroy();
  }
  TheEngine().GetScheduler().Sweep();
  for (const Handle<SceneObject> object : m_destroyed) {
    // The handle is null if the object went with an ancestor freed earlier in this loop.
    if (object) object->Detach();
  }
  m_destroyed.clear();
}
