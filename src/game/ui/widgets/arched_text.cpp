/*
 * Bends a text by handing its TextMesh a deformer, which moves the vertices of each laid-out
 * character. Enabling the component sets the deformer and disabling it takes the deformer away.
 */
#include "game/ui/widgets/arched_text.h"

#include <cmath>

#include "engine/scene/scene_fields.h"
#include "engine/text/text_mesh.h"

namespace {

// How far ahead on the curve its slope is measured.
constexpr float kSlopeStep = 1e-4f;

// Each character stays rigid: it is lifted onto the curve and turned about its foot.
void Bend(TextLayout& layout, const Curve& curve, float scale) {
  const float width = layout.bounds.Size().x;
  // An empty layout has no width to divide by.
  if (width <= 0) return;

  for (TextLayout::Character& character : layout.characters) {
    auto& vertices = character.vertices;
    const Vec2 foot((vertices[0].x + vertices[2].x) / 2, character.baseline);
    const float along = (foot.x - layout.bounds.min.x) / width;
    const float lift = curve.Evaluate(along) * scale;
    const float rise = curve.Evaluate(along + kSlopeStep) * scale - lift;
    // On a stretch where the curve's slope is 1, a scale of 100 and a width of 200 give a rise of
    // 0.01 over a run of 0.02, so about 26.6 degrees.
    const float angle = glm::degrees(std::atan2(rise, kSlopeStep * width));

    const Affine onCurve =
        Affine::FromPlacement({foot.x, foot.y + lift, 0}, {0, 0, angle}, Vec3(1));
    for (Vec2& vertex : vertices) vertex = onCurve.Map(vertex - foot);
  }
}

}  // namespace

void ArchedText::UpdateCurveMesh() {
  if (!textComponent) return;
  // Curve and scale are captured by value, so a later change to either shows only after another
  // call.
  textComponent->SetDeformer([curve = vertexCurve, scale = curveScale](TextLayout& layout) {
    Bend(layout, curve, scale);
  });
}

void ArchedText::Describe(Fields& field) {
  field("vertexCurve", vertexCurve);
  field("curveScale", curveScale);
}

void ArchedText::OnCreate() {
  textComponent = Object().GetComponent<TextMesh>();
}

void ArchedText::OnDisable() {
  if (textComponent) textComponent->SetDeformer(nullptr);
}
