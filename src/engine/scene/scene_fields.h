// What a component's Describe needs: the field types of fields.h, assets by name, and these.
//
// A handle is given as the path of an object: "Body/Eye" and "../Bar" from the component's own
// object, "." for that object, "/Canvas/Bar" from the top of the file, "" for none.
//
// A signal is given as the handler to call (handlers.h). It is looked for on the component's object
// and its ancestors, or from the object that a path before it names: "/Menu:StartBtn".
#pragma once

#include "engine/base/signal.h"
#include "engine/io/resources.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/template.h"

void ReadJson(JsonValue json, Handle<SceneObject>& object);
void ReadJson(JsonValue json, Signal<>& signal);

template <std::derived_from<Component> T>
void ReadJson(JsonValue json, Handle<T>& component) {
  Handle<SceneObject> object;
  ReadJson(json, object);
  component = object ? object->GetComponent<T>() : nullptr;
  if (object && !component) json.Fail(std::string("that object has no ").append(TypeName<T>()));
}
