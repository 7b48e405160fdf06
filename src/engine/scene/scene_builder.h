// Turns a template into objects. They are built and checked apart from the scene, so a broken file
// changes nothing.
#pragma once

#include <deque>
#include <memory>
#include <vector>

#include "engine/scene/scene_object.h"
#include "engine/scene/template.h"

class SceneBuilder {
 public:
  // Throws a DataError for a broken file. No hook has run when it returns.
  explicit SceneBuilder(const Template& source);

  // What was built, before or after it is attached.
  const SceneObject& Instance() const { return *m_instance; }
  SceneObject& AttachTo(SceneObject& parent);
  // All creation hooks, then all enable hooks.
  void Wake();

 private:
  // Fields are read once every object exists, since they refer to one another.
  struct PendingFields {
    Component* component;
    JsonValue json;
    JsonContext context;
  };

  void ApplyFile(const Template& source, SceneObject& object);
  void Apply(JsonValue json, SceneObject& object);
  void ApplyBase(JsonValue name, SceneObject& object);
  void ApplyChildren(JsonValue list, SceneObject& parent);
  void ApplyComponent(const std::string& name, JsonValue json, SceneObject& object);
  static bool ApplyOwnField(const std::string& key, JsonValue json, SceneObject& object);
  static void ReadFields(const PendingFields& pending);

  std::unique_ptr<SceneObject> m_built;
  SceneObject* m_instance;
  std::deque<JsonContext> m_fileContexts;
  std::vector<PendingFields> m_pending;
  std::vector<const Template*> m_openFiles;
};
