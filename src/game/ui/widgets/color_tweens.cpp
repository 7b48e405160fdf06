/*
 * Paints one colour by a tween's progress. Prepare looks the renderer up whenever the tween is
 * built, and Show then hands that renderer's colour to the Paint of the derived class.
 */
#include "game/ui/widgets/color_tweens.h"

#include "engine/render/sprite_renderer.h"
#include "engine/scene/scene_fields.h"
#include "engine/ui/graphic.h"

TweenTarget RendererTween::Prepare() {
  m_renderer = Object().GetComponent<SpriteRenderer>();
  if (!m_renderer) m_renderer = Object().GetComponent<Graphic>();
  // With neither kind of renderer the component itself is the tween's target, and Show then paints
  // nothing.
  return m_renderer ? TweenTarget(*m_renderer) : TweenTarget(*this);
}

void RendererTween::Show(float progress) {
  if (m_renderer) Paint(m_renderer->color, progress);
}

void DOTweenAlpha::Describe(Fields& field) {
  RendererTween::Describe(field);
  field("from", from);
  field("to", to);
}

void DOTweenAlpha::Paint(Color& color, float progress) const {
  color.a = glm::mix(from, to, progress);
}

void DOTweenColor::Describe(Fields& field) {
  RendererTween::Describe(field);
  field("from", from);
  field("to", to);
}

void DOTweenColor::Paint(Color& color, float progress) const {
  color = glm::mix(from, to, progress);
}
