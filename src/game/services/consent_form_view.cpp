/*
 * Copies the service's own state to the form once a frame, so the buttons only report a choice and
 * never hide the form themselves.
 */
#include "game/services/consent_form_view.h"

#include "engine/engine.h"
#include "engine/host.h"
#include "engine/scene/handlers.h"
#include "engine/scene/scene_fields.h"
#include "engine/scene/scene_object.h"
#include "engine/services/consent.h"

namespace {

ConsentService& Service() {
  return TheEngine().GetHost().GetServices().consent;
}

}  // namespace

void ConsentFormView::Describe(Fields& field) {
  field("m_form", m_form);
  // OnLateUpdate uses the form without a check and relies on this.
  field.Require(static_cast<bool>(m_form), "the view needs its form");
}

void ConsentFormView::Offer(Handlers& handler) {
  handler("AgreeClick", [] { Service().Choose(true); });
  handler("RefuseClick", [] { Service().Choose(false); });
}

void ConsentFormView::OnLateUpdate() {
  const bool isShowing = Service().IsFormShowing();
  // Touches the object only when the state has changed.
  if (m_form->IsActiveSelf() != isShowing) m_form->SetActive(isShowing);
}
