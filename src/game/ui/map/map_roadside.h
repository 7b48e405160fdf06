// Lays one stage's stretch of the map: the road winds from side to side, the stage's button sits
// on its bend, and a piece of scenery, picked by the stage's number, stands across the road.
#pragma once

#include <vector>

#include "engine/base/math.h"
#include "engine/scene/component.h"

class RectTransform;

class MapRoadside : public Component {
 public:
  void Lay(int stage);

  void Describe(Fields& field) override;

 private:
  // Left for odd stages, right for even ones.
  static float Side(int stage) { return stage % 2 == 1 ? -1.f : 1.f; }
  void OnCreate() override;
  void ClipRoad(int stage);

  // Drawn bending to the right, about its middle.
  Handle<SceneObject> m_road;
  // Keeps the road of the first stage from going below its button, and that of the last from
  // going above. It stands a little over the row's edges, as does the road, so that no seam shows
  // between rows.
  Handle<RectTransform> m_roadClip;
  Vec2 m_clipSize;
  Handle<SceneObject> m_button;
  // Greets the player below the first stage.
  Handle<SceneObject> m_welcome;
  // Each stage shows at most one; a few stages show none.
  std::vector<Handle<SceneObject>> m_props;
  // From the middle, in canvas units.
  float m_bend = 150;
  float m_propDistance = 190;
};
