// An AnimatorGraph with its paths and handlers looked up for one object. That happens while the
// object's file is read, so a clip that does not fit is refused before anything plays.
#pragma once

#include <memory>
#include <vector>

#include "engine/animation/animator_graph.h"
#include "engine/scene/handlers.h"

struct AnimatorBinding {
  // One object for each track of a state, and one handler for each event.
  struct State {
    std::vector<Handle<SceneObject>> objects;
    std::vector<BoundHandler> handlers;
  };

  const AnimatorGraph* graph = nullptr;
  // Holds a graph that is written in place, and so is no asset.
  std::unique_ptr<AnimatorGraph> ownGraph;
  std::vector<State> states;
};

// The name of a graph's file, or the graph itself.
void ReadJson(JsonValue json, AnimatorBinding& binding);
