/*
 * Reads the states of an animator from JSON and replaces the names of states and bools by indices.
 * The constructor first collects the state names and then reads each state's contents, so states
 * may refer to one another in any order. Bools are not declared anywhere: a transition that
 * mentions one creates it. Tracks and events keep their addresses as text, which AnimatorBinding
 * resolves for each object.
 */
#include "engine/animation/animator_graph.h"

#include <algorithm>

#include "engine/animation/animated_property.h"
#include "engine/animation/index_of.h"
#include "engine/io/resources.h"

namespace {

using State = AnimatorGraph::State;
using Transition = AnimatorGraph::Transition;

// Reserved on both levels: beside the states it holds general transitions, so no state can have
// this name.
constexpr std::string_view kTransitionsKey = "when";

// Works only once the constructor has collected the names of the states.
size_t ReadStateName(JsonValue json, const AnimatorGraph& graph) {
  const auto state = graph.FindState(json.AsString());
  if (!state) json.Fail(Resources::DescribeMissing("state", json.AsString()));
  return *state;
}

std::vector<Transition> ReadTransitions(JsonValue json, AnimatorGraph& graph) {
  std::vector<Transition> transitions;
  for (size_t i = 0; i < json.MemberCount(); ++i) {
    // "!CLOSING" gives wanted = false and the name "CLOSING", so it shares one index with a plain
    // "CLOSING".
    const bool wanted = !json.MemberName(i).starts_with('!');
    const std::string name = json.MemberName(i).substr(wanted ? 0 : 1);
    if (!graph.FindBool(name)) graph.bools.push_back(name);
    // The order of the data is kept, and it decides which transition wins when several hold.
    transitions.push_back({*graph.FindBool(name), wanted, ReadStateName(json.Member(i), graph)});
  }
  return transitions;
}

void ReadEvents(JsonValue json, State& state) {
  for (size_t i = 0; i < json.ElementCount(); ++i) {
    const JsonValue entry = json.Element(i);
    ExpectElementCount(entry, 2);
    const float time = ReadSeconds(entry.Element(0));
    // Equal times pass, and such events are raised in the order they are written.
    if (i > 0 && time < state.events.back().time) entry.Fail("events go in order of time");
    state.events.push_back({time, entry.Element(1).AsString()});
    state.length = std::max(state.length, time);
  }
}

void ReadTrack(const std::string& address, JsonValue json, State& state) {
  const std::string_view name = Address(address).member;
  const AnimatedProperty* property = AnimatedProperty::Find(name);
  if (!property) json.Fail(Resources::DescribeMissing("property", name));
  state.tracks.push_back({address, property, Keyframes(json, property->access.kind)});
  // Grows to the latest key or event: tracks ending at 0.3 and 0.5 give 0.5.
  state.length = std::max(state.length, state.tracks.back().keys.EndTime());
}

void ReadState(JsonValue json, State& state, AnimatorGraph& graph) {
  for (size_t i = 0; i < json.MemberCount(); ++i) {
    const std::string& key = json.MemberName(i);
    if (key == "events") {
      ReadEvents(json.Member(i), state);
    } else if (key == "loop") {
      state.loop = json.Member(i).AsBool();
    } else if (key == "next") {
      state.next = ReadStateName(json.Member(i), graph);
    } else if (key == kTransitionsKey) {
      // The key "length" is skipped in this loop because it is checked against the final length,
      // wherever it stands in the data.
      state.transitions = ReadTransitions(json.Member(i), graph);
    } else if (key != "length") {
      ReadTrack(key, json.Member(i), state);
    }
  }
  if (const auto length = json.Find("length")) state.length = ReadLength(*length, state.length);
  if (state.loop && state.next) json.Fail("a loop has no next state");
  // A clip of bare values has length 0. Every update would be its last frame and start it again.
  if (state.loop && state.length == 0) json.Fail("a loop needs a length");
}

}  // namespace

std::unique_ptr<AnimatorGraph> AnimatorGraph::Load(Resources& resources, const std::string& name) {
  return resources.ReadRecord<AnimatorGraph>(name);
}

AnimatorGraph::AnimatorGraph(JsonValue json) : source(json.DocumentName()) {
  // Names come first, since a state may lead to a later one.
  for (size_t i = 0; i < json.MemberCount(); ++i) {
    // The order of the data becomes the index, and index 0 is where an Animator starts.
    if (json.MemberName(i) != kTransitionsKey) states.emplace_back().name = json.MemberName(i);
  }
  if (states.empty()) json.Fail("expected at least one state");

  // ReadState holds a reference into the list, so nothing may add states from here on. Bools may
  // still grow.
  for (State& state : states) ReadState(*json.Find(state.name), state, *this);
  if (const auto when = json.Find(kTransitionsKey)) fromAnyState = ReadTransitions(*when, *this);
}

std::optional<size_t> AnimatorGraph::FindState(std::string_view name) const {
  return IndexOf(states, name, &State::name);
}

std::optional<size_t> AnimatorGraph::FindBool(std::string_view name) const {
  return IndexOf(bools, name);
}
