/*
 * Reads an animator's states, either from a named file or in place, and looks up what their
 * addresses mean for one object. Each bound state keeps its objects and handlers in the order of
 * the graph's tracks and events, because the Animator reaches both with the same index. Any
 * address that does not resolve fails the reading.
 */
#include "engine/animation/animator_binding.h"

#include <fmt/core.h>

#include "engine/animation/animated_property.h"
#include "engine/io/resources.h"
#include "engine/scene/scene_object.h"

namespace {

// Its errors name both the animator's place and the graph's, which may lie in different files.
struct StateBinder {
  AnimatorBinding::State Bind() const {
    AnimatorBinding::State bound;
    for (const auto& track : state.tracks) bound.objects.push_back(&BindTrack(track));
    for (const auto& event : state.events) bound.handlers.push_back(BindEvent(event.address));
    return bound;
  }

  SceneObject& BindTrack(const AnimatorGraph::Track& track) const {
    SceneObject& object = FindObject(track.address);
    const auto& [findHolder, requiredName] = track.property->access.holder;
    // A property with a finder but no required name, such as "position", passes without the
    // component.
    if (!requiredName.empty() && !findHolder(object)) {
      Fail(track.address, fmt::format("that object has no {}", requiredName));
    }
    // Asks from the animator's side, so switching off an object above it is refused as well.
    if (track.property->name == "active" && json.Context().object->IsWithin(object)) {
      Fail(track.address, "a track cannot switch its own animator off");
    }
    return object;
  }

  BoundHandler BindEvent(std::string_view address) const {
    auto handler = Handlers::Find(FindObject(address), Address(address).member);
    if (!handler) Fail(address, "there is no such handler");
    return std::move(*handler);
  }

  SceneObject& FindObject(std::string_view address) const {
    const JsonContext& context = json.Context();
    // A leading slash starts the search at the root of the file, anything else at the animator's
    // own object.
    SceneObject* from = address.starts_with('/') ? context.fileRoot : context.object;
    SceneObject* object = from->Find(Address(address).target);
    if (!object) Fail(address, "there is no such object");
    return *object;
  }

  [[noreturn]] void Fail(std::string_view address, std::string_view problem) const {
    // With a named graph the json is just the name, so the graph's file has to be added to the
    // message.
    const std::string file = json.IsString() ? graph.source + ": " : "";
    json.Fail(fmt::format("{}{}.{}: {}", file, state.name, address, problem));
  }

  JsonValue json;
  const AnimatorGraph& graph;
  const AnimatorGraph::State& state;
};

}  // namespace

void ReadJson(JsonValue json, AnimatorBinding& binding) {
  // Reading into a used binding starts from nothing, or the new states would be appended to the
  // old.
  binding = {};
  if (json.IsString()) {
    ReadJson(json, binding.graph);
    if (!binding.graph) json.Fail("expected states, or the name of their file");
  } else {
    binding.ownGraph = std::make_unique<AnimatorGraph>(json);
    // The graph lives on the heap, so this pointer holds even when the binding is moved.
    binding.graph = binding.ownGraph.get();
  }
  for (const auto& state : binding.graph->states) {
    binding.states.push_back(StateBinder{json, *binding.graph, state}.Bind());
  }
}
