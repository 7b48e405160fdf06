/*
 * Gives a button two kinds of feedback that do not depend on each other. React() and Relax() ease
 * the target's scale away from rest and back, with m_isAtRest telling which way it last went.
 * BtnDisableSet() swaps the colours of images and texts between the disabled ones and those
 * recorded at its first call.
 */
#include "game/ui/widgets/button_control.h"

#include "engine/scene/scene_fields.h"
#include "engine/text/text.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"

void ButtonControl::Describe(Fields& field) {
  field("m_button", m_button);
  field("m_target", m_target);
  field("m_hover", m_hover);
  field("m_pressed", m_pressed);
  field("m_scale", m_scale);
  field("m_duration", m_duration);
  field("m_disableImageColor", m_disableImageColor);
  field("m_disableTextColor", m_disableTextColor);
  field("m_disableTextEffectColor", m_disableTextEffectColor);
}

void ButtonControl::OnCreate() {
  // Without a button from the scene data, the object's own serves, and its present scale becomes
  // the rest scale. Otherwise m_scale comes from the data and is applied below.
  if (auto* own = Object().GetComponent<Button>(); own && !m_button) {
    m_button = own;
    m_target = &Object();
    m_scale = Object().LocalScale();
  }
  if (m_target) m_target->SetLocalScale(m_scale);
}

// A button that goes from under the pointer hears of no exit, and would come back swollen.
void ButtonControl::OnDisable() {
  // m_isAtRest is already true while the target is still easing back, so a running tween has to be
  // ruled out too.
  if (m_isAtRest && !m_scaling.IsActive()) return;
  m_scaling.Kill();
  m_isAtRest = true;
  if (m_target) m_target->SetLocalScale(m_scale);
}

void ButtonControl::React(Vec3 scale) {
  if (!m_button || !m_button->interactable) return;
  m_isAtRest = false;
  ScaleTo(scale);
}

// Also when the button has stopped being interactable since it reacted.
void ButtonControl::Relax() {
  // The exchange lets only the first call after a reaction start the way back; further calls do
  // not restart it.
  if (!std::exchange(m_isAtRest, true)) ScaleTo(m_scale);
}

void ButtonControl::ScaleTo(Vec3 scale) {
  // Only one scaling may run, or two would pull the target to different sizes.
  m_scaling.Kill();
  if (m_target) m_scaling = tween::Scale(*m_target, scale, m_duration).SetEase(Ease::InOutSine);
}

void ButtonControl::BtnDisableSet(bool isNormal) {
  // Recorded once, before the first change of colour; a later recording could take the disabled
  // colours for the normal ones.
  if (!std::exchange(m_defInit, true)) RecordColors();
  if (isNormal) {
    ShowRecordedColors();
  } else {
    ShowDisabledColors();
  }
}

std::vector<Image*> ButtonControl::Images() const {
  std::vector<Image*> images = Object().GetComponentsInChildren<Image>();
  auto* face = m_button ? dynamic_cast<Image*>(m_button->targetGraphic.Get()) : nullptr;
  // The button's graphic may lie outside this object; one within it is already in the list and
  // must not appear twice.
  if (face && !face->Object().IsWithin(Object())) images.push_back(face);
  return images;
}

void ButtonControl::RecordColors() {
  for (Image* image : Images()) m_defImageColors.push_back({image, image->color});
  for (Text* text : Object().GetComponentsInChildren<Text>()) {
    m_defTextColors.push_back({text, text->color, text->style.outlineColor});
  }
}

void ButtonControl::ShowRecordedColors() {
  for (const auto& [image, color] : m_defImageColors) {
    // The image may have been destroyed since its colour was recorded.
    if (image) image->color = color;
  }
  for (const auto& [text, color, outline] : m_defTextColors) {
    if (!text) continue;
    text->color = color;
    text->style.outlineColor = outline;
  }
}

void ButtonControl::ShowDisabledColors() {
  for (Image* image : Images()) {
    // An invisible image only catches the pointer, and must not turn into a grey box.
    if (image->color.a > 0) image->color = m_disableImageColor;
  }
  for (Text* text : Object().GetComponentsInChildren<Text>()) {
    text->color = m_disableTextColor;
    text->style.outlineColor = m_disableTextEffectColor;
  }
}
