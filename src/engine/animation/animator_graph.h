// The states of an Animator, each with its clip and its ways out. The first is the default.
//
//   { "Open":  { "Panel:scale": [[0, 0.6], [0.3, 1, "OutBack"]], "next": "Idle" },
//     "Idle":  { "Panel/Star:rotation": [[0, 0], [4, 360]], "loop": true },
//     "Close": { "opacity": [[0, 1], [0.2, 0]], "events": [[0.2, "Closed"]],
//                "when": { "!CLOSING": "Idle" } },
//     "when":  { "CLOSING": "Close" } }
//
//   "path:property"  a track (keyframes.h, animated_property.h); with no path, of the own object
//   "events"         [seconds, handler] in order of time; "Handler" or "path:Handler" (handlers.h)
//   "length"         seconds; by default up to the last key or event
//   "loop", "next"   at its end the clip repeats, or that state follows; else the last frame stays
//   "when"           the state to go to as soon as a bool is set or, with "!", clear. Beside the
//                    states it holds for them all, and comes before their own.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/animation/keyframes.h"

class Resources;
struct AnimatedProperty;

struct AnimatorGraph {
  struct Track {
    std::string address;
    const AnimatedProperty* property;
    Keyframes keys;
  };

  struct Event {
    float time;
    std::string address;
  };

  struct Transition {
    size_t boolIndex;
    bool wanted;
    size_t state;
  };

  struct State {
    std::string name;
    std::vector<Track> tracks;
    std::vector<Event> events;
    float length = 0;
    bool loop = false;
    std::optional<size_t> next;
    std::vector<Transition> transitions;
  };

  static std::unique_ptr<AnimatorGraph> Load(Resources& resources, const std::string& name);
  explicit AnimatorGraph(JsonValue json);

  std::optional<size_t> FindState(std::string_view name) const;
  std::optional<size_t> FindBool(std::string_view name) const;

  // The file that describes it.
  std::string source;
  std::vector<State> states;
  std::vector<Transition> fromAnyState;
  std::vector<std::string> bools;
};
