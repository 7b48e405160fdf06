// A fixture with an engine on the headless host, the packed assets and an empty scene.
#pragma once

#include <string>

#include <gmock/gmock.h>

#include "engine/engine.h"
#include "engine/io/resources.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/template.h"
#include "host/headless/finger.h"
#include "host/headless/headless_host.h"

// The folder of the packed assets.
std::string DataFolder();

// The message of the DataError that the action throws; empty when it throws none.
std::string DataErrorOf(const Action& action);

class EngineTest : public testing::Test {
 protected:
  EngineTest();

  // Makes the object that the text describes, as a file "Test<n>.json" would.
  SceneObject& Build(const std::string& json);
  SceneObject& Build(const std::string& json, SceneObject& parent);
  const Template& AddTemplate(const std::string& name, const std::string& json);
  // A plain rectangle of one colour.
  const Sprite& AddSprite(const std::string& name, Vec2 size, Color color = kWhite);
  SceneObject& Root();

  void Step(int ticks = 1) { host.Step(engine, ticks); }
  void StepSeconds(float seconds) { Step(Clock::TicksFor(seconds)); }

  HeadlessHost host;
  Resources resources{DataFolder()};
  Engine engine{host, resources, /*seed=*/1};
  Finger finger{host, engine};

 private:
  int m_builtCount = 0;
  std::vector<std::unique_ptr<Texture>> m_textures;
};

MATCHER_P(IsNear, expected, "is near " + testing::PrintToString(expected)) {
  return glm::distance(arg, std::decay_t<decltype(arg)>(expected)) < 1e-3f;
}

namespace glm {

template <length_t N, class T>
void PrintTo(const vec<N, T>& v, std::ostream* out) {
  for (length_t i = 0; i < N; ++i) *out << (i == 0 ? "(" : ", ") << v[i];
  *out << ")";
}

}  // namespace glm
