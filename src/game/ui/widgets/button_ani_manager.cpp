/*
 * Turns four settings into clips and bools on the Animator. Init() applies them on enabling and
 * after each change of state, while the handlers offered by name clear the bools again.
 */
#include "game/ui/widgets/button_ani_manager.h"

#include "engine/animation/animator.h"
#include "engine/scene/handlers.h"
#include "engine/scene/scene_fields.h"
#include "game/core/game_manager.h"

namespace {

constexpr std::string_view kPressBool = "BUTTON_PRESS";
constexpr std::string_view kDisplayBool = "BUTTON_DISPLAY";
constexpr std::string_view kPopBool = "BUTTON_POP";

}  // namespace

void ButtonAniManager::Describe(Fields& field) {
  field("m_special_ani", m_special_ani);
  field("default_ani", default_ani);
  field("button_diplay", button_diplay);
  field("button_pop", button_pop);
  m_animator = Object().GetComponent<Animator>();
  field.Require(m_animator, "its object needs an Animator");
}

void ButtonAniManager::Offer(Handlers& handler) {
  handler("SetPressAniEnd", [this] { m_animator->SetBool(kPressBool, false); });
  handler("ButtonDisplayEnd", [this] { m_animator->SetBool(kDisplayBool, false); });
  handler("EndButtonPop", [this] { EndButtonPop(); });
}

void ButtonAniManager::Init() {
  m_animator->SetBool(kPressBool, false);
  // default_ani wins when both are set; with neither, no base clip is started here.
  if (default_ani) {
    m_animator->Play("Button");
  } else if (m_special_ani) {
    m_animator->Play("Button_Special");
  }
  // Comes after the base clip, so that the display clip takes its place.
  if (button_diplay) m_animator->Play("Button_Display");
  if (button_pop && GameManager::Instance) m_animator->SetBool(kPopBool, true);
}

void ButtonAniManager::set_special_ani(bool isSpecial) {
  if (m_special_ani && !isSpecial) {
    m_animator->SetBool(kPressBool, true);
    m_animator->Play("Button_press");
  }
  // Stored before Init(), which chooses the clip by it.
  m_special_ani = isSpecial;
  Init();
}

void ButtonAniManager::EndButtonPop() {
  m_animator->SetBool(kPopBool, false);
  // Cleared before Init(), which would otherwise set the pop bool again. default_ani then becomes
  // the opposite of m_special_ani, so exactly one base clip applies.
  button_pop = false;
  default_ani = !m_special_ani;
  Init();
}
