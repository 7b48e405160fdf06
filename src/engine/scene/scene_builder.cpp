/*
 * Builds a detached tree from a template in two passes: first the objects and components, with
 * base files applied before the files that extend them, then the components' fields. AttachTo
 * hangs the tree into the scene and Wake runs its hooks, in that order, since liveness depends on
 * the ancestors.
 */
#include "engine/scene/scene_builder.h"

#include <algorithm>

#include "engine/engine.h"
#include "engine/io/resources.h"
#include "engine/scene/component_types.h"

namespace {

// "Templates/Spark.json" makes an object called "Spark".
std::string DefaultName(const std::string& path) {
  // Here the slash is at 9 and the dot at 15, so 5 characters are taken from 10. Without a slash,
  // npos + 1 wraps to 0.
  const size_t begin = path.rfind('/') + 1;
  return path.substr(begin, path.rfind('.') - begin);
}

}  // namespace

SceneBuilder::SceneBuilder(const Template& source)
    : m_built(new SceneObject(DefaultName(source.Document().Name()))), m_instance(m_built.get()) {
  m_instance->m_isInstanceRoot = true;
  ApplyFile(source, *m_instance);
  for (const PendingFields& pending : m_pending) ReadFields(pending);
}

SceneObject& SceneBuilder::AttachTo(SceneObject& parent) {
  parent.m_children.push_back(std::move(m_built));
  m_instance->m_parent = &parent;
  // Placement and activity were worked out without a parent, so both must be refreshed. No hook
  // runs yet, as the components are not Ready.
  m_instance->InvalidatePlacement();
  m_instance->RefreshActive();
  return *m_instance;
}

void SceneBuilder::Wake() {
  // Components that a hook adds are not in this list; AddComponent wakes them itself.
  const std::vector<Component*> components = m_instance->AllComponents();
  for (Component* component : components) component->Create();
  for (Component* component : components) component->MakeReady();
}

void SceneBuilder::ApplyFile(const Template& source, SceneObject& object) {
  // A nested file adds its context while this one is in use; a deque keeps references to earlier
  // elements valid.
  m_fileContexts.push_back({UnknownFields::Refuse, &TheEngine().GetResources(), nullptr, &object});
  m_openFiles.push_back(&source);
  Apply(source.Document().Root(m_fileContexts.back()), object);
  m_openFiles.pop_back();
}

void SceneBuilder::Apply(JsonValue json, SceneObject& object) {
  // The base comes first wherever the key stands, so that the other members override it.
  if (const auto base = json.Find("extends")) ApplyBase(*base, object);

  for (size_t i = 0; i < json.MemberCount(); ++i) {
    const std::string& key = json.MemberName(i);
    if (key == "children") {
      ApplyChildren(json.Member(i), object);
    } else if (key != "extends" && !ApplyOwnField(key, json.Member(i), object)) {
      ApplyComponent(key, json.Member(i), object);
    }
  }
}

void SceneBuilder::ApplyBase(JsonValue name, SceneObject& object) {
  const Template* base = nullptr;
  ReadJson(name, base);
  if (!base) name.Fail("expected the name of a template");
  // Only files still being applied count: one template may be used twice side by side, but not
  // inside itself.
  if (std::ranges::count(m_openFiles, base) > 0) name.Fail("the file contains itself");
  ApplyFile(*base, object);
}

bool SceneBuilder::ApplyOwnField(const std::string& key, JsonValue json, SceneObject& object) {
  if (key == "name") {
    object.SetName(json.AsString());
  } else if (key == "active") {
    object.SetActive(json.AsBool());
  } else if (key == "position") {
    ReadJson(json, object.m_position);
  } else if (key == "scale") {
    ReadJson(json, object.m_scale);
  } else if (key == "rotation" && json.IsNumber()) {
    object.SetLocalRotation(json.AsFloat());
  } else if (key == "rotation") {
    // All the angles; a plain number above sets the depth axis and zeroes the other two.
    ReadJson(json, object.m_angles);
  } else {
    return false;
  }
  return true;
}

void SceneBuilder::ApplyChildren(JsonValue list, SceneObject& parent) {
  std::vector<const SceneObject*> listed;
  for (size_t i = 0; i < list.ElementCount(); ++i) {
    const JsonValue json = list.Element(i);
    const auto nameJson = json.Find("name");
    if (!nameJson) json.Fail("a child needs a name");
    const std::string& name = nameJson->AsString();
    // These characters separate the steps of a path and the path from its handler.
    if (name.empty() || name.find_first_of("/.:") != name.npos) {
      nameJson->Fail("a name is not empty and holds none of / . :");
    }

    SceneObject* child = parent.Find(name);
    // A child that the base already made is changed in place, not doubled.
    if (!child) child = &parent.AddChild(name);
    if (std::ranges::count(listed, child) > 0) json.Fail("two children have this name");
    listed.push_back(child);
    Apply(json, *child);
  }
}

void SceneBuilder::ApplyComponent(const std::string& name, JsonValue json, SceneObject& object) {
  const ComponentType* type = TheEngine().GetComponentTypes().Find(name);
  if (!type) json.Fail("unknown component");

  // A component from the base is likewise reused, if its class is exactly the same; a derived one
  // does not count.
  const auto existing = std::ranges::find_if(
      object.m_components, [&](const auto& component) { return typeid(*component) == *type->id; });
  Component& component =
      existing != object.m_components.end() ? **existing : object.Attach(type->make());

  JsonContext context = json.Context();
  // Relative paths start at the object that holds the component, while fileRoot stays that of the
  // file.
  context.object = &object;
  m_pending.push_back({&component, json, context});
}

void SceneBuilder::ReadFields(const PendingFields& pending) {
  Fields field(pending.json.In(pending.context));
  // Written straight to the flag, as SetEnabled would also refresh a component that is not awake
  // yet.
  field("enabled", pending.component->m_isEnabled);
  pending.component->Describe(field);
  field.CheckForUnknown();
}
