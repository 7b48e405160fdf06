/*
 * Reads a template from its JSON resource, null if there is no text, and builds instances in two
 * steps, attaching the objects before waking them.
 */
#include "engine/scene/template.h"

#include "engine/io/resources.h"
#include "engine/scene/scene_builder.h"

std::unique_ptr<Template> Template::Load(Resources& resources, const std::string& name) {
  const std::string path = name + ".json";
  const auto text = resources.Read(path);
  return text ? std::make_unique<Template>(JsonDocument(*text, path)) : nullptr;
}

SceneObject& Template::Instantiate(SceneObject& parent) const {
  SceneBuilder builder(*this);
  SceneObject& instance = builder.AttachTo(parent);
  builder.Wake();
  return instance;
}

SceneObject& Template::InstantiateInactive(SceneObject& parent) const {
  SceneBuilder builder(*this);
  SceneObject& instance = builder.AttachTo(parent);
  // Has to precede Wake, which would otherwise run the enable hooks.
  instance.SetActive(false);
  builder.Wake();
  return instance;
}
