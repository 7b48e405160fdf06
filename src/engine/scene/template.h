// The description of an object and all below it: a scene, a window layout, a piece.
//
//   { "extends": "Templates/Button",    start from another file; what follows overrides it
//     "name": "Ok", "active": true,
//     "position": [0, 40], "rotation": 90, "scale": 1.5,
//     "Image": { "sprite": "ok" },      any other key is a component, with its fields
//     "Button": { "enabled": false },
//     "children": [ { "name": "Label", ... } ] }
//
// A child or component that the extended file already has, by name or type, is changed rather than
// added. Whatever is unknown or missing is a DataError that names the file and the place.
#pragma once

#include <memory>
#include <string>

#include "engine/io/json.h"

class Resources;
class SceneObject;

class Template {
 public:
  static std::unique_ptr<Template> Load(Resources& resources, const std::string& name);

  explicit Template(JsonDocument document) : m_document(std::move(document)) {}

  const JsonDocument& Document() const { return m_document; }

  // A new object under `parent`. All its components get their creation hook, then those that are
  // live their enable hook.
  SceneObject& Instantiate(SceneObject& parent) const;
  // The same, but switched off: no enable hook runs until the caller has placed and activated it.
  SceneObject& InstantiateInactive(SceneObject& parent) const;

 private:
  JsonDocument m_document;
};
