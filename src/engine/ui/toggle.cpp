/*
 * Sends every change after creation through SetOn, which stores the state, shows it, clears the
 * rest of the group and then signals.
 */
#include "engine/ui/toggle.h"

#include "engine/scene/scene_fields.h"
#include "engine/ui/graphic.h"

void Toggle::SetOn(bool isOn) {
  if (std::exchange(m_isOn, isOn) == isOn) return;
  ShowState();
  if (isOn && m_group) TurnOthersOff();
  onChanged.Emit();
}

void Toggle::Describe(Fields& field) {
  Control::Describe(field);
  field("isOn", m_isOn);
  field("checkmark", m_checkmark);
  field("group", m_group);
  field("onChanged", onChanged);
  field.Require(!m_group || Object().IsWithin(*m_group), "the group must be an ancestor");
}

void Toggle::OnCreate() {
  Control::OnCreate();
  // Describe writes the state directly, without SetOn, so the checkmark is matched to it here.
  ShowState();
}

void Toggle::TurnOthersOff() {
  for (Toggle* other : m_group->GetComponentsInChildren<Toggle>()) {
    // Turning off does not come back to this loop. The others signal before the one turned on
    // does.
    if (other != this && other->m_group == m_group) other->SetOn(false);
  }
}

void Toggle::ShowState() {
  if (m_checkmark) m_checkmark->SetEnabled(m_isOn);
}
