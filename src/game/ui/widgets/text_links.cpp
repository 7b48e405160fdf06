/*
 * Turns a primary click into a world position, asks the Text for a link there and has the host
 * open its address.
 */
#include "game/ui/widgets/text_links.h"

#include "engine/engine.h"
#include "engine/host.h"
#include "engine/render/camera.h"
#include "engine/scene/scene_fields.h"
#include "engine/text/text.h"

void TextLinks::Describe(Fields& field) {
  m_text = Object().GetComponent<Text>();
  field.Require(m_text, "its object needs a Text");
}

void TextLinks::OnCreate() {
  m_text->catchesPointer = true;
}

void TextLinks::OnPointerClick(const PointerEvent& event) {
  if (event.button != PointerButton::Primary) return;
  // The object has to sit under an Overlay, whose camera does the conversion.
  const Camera& camera = Object().GetComponentInParents<Overlay>()->GetCamera();
  const auto address = m_text->LinkAt(camera.ScreenToWorld(event.position));
  if (address) TheEngine().GetHost().OpenUrl(*address);
}
