// Lays the TextMesh of its object along a curve, for as long as it is enabled. The text keeps to
// the curve when its words or its format change.
#pragma once

#include "engine/base/curve.h"
#include "engine/scene/component.h"

class TextMesh;

class ArchedText : public Component {
 public:
  // Takes up the present curve and scale.
  void UpdateCurveMesh();

  void Describe(Fields& field) override;

  Handle<TextMesh> textComponent;
  // From the text's left edge at 0 to its right edge at 1.
  Curve vertexCurve{std::vector<Curve::Key>{{0, 0, 0}, {0.5f, 0.25f, 0}, {1, 0, 0}}};
  // The art units that a curve value of 1 lifts a character by.
  float curveScale = 100;

 private:
  void OnCreate() override;
  void OnEnable() override { UpdateCurveMesh(); }
  void OnDisable() override;
};
