/*
 * Splits a call into name and argument, then lets components offer their operations to that search
 * until one matches, climbing from the object to its ancestors.
 */
#include "engine/scene/handlers.h"

#include <charconv>

#include "engine/scene/scene_object.h"

// A call whose argument is not a number keeps its brackets, and so matches no name.
Handlers::Handlers(std::string_view call) : m_name(call) {
  const size_t bracket = call.find('(');
  if (bracket == call.npos || !call.ends_with(')')) return;

  int argument = 0;
  const auto [end, error] = std::from_chars(&call[bracket + 1], &call.back(), argument);
  // "Buy(2)" becomes "Buy" with 2. "Buy(2x)" stops early at the x and "Buy()" has no digits, so
  // both stay whole.
  if (error != std::errc() || end != &call.back()) return;
  m_name = call.substr(0, bracket);
  m_argument = argument;
}

std::optional<BoundHandler> Handlers::Find(const SceneObject& object, std::string_view call) {
  Handlers search(call);
  for (const SceneObject* asked = &object; asked; asked = asked->Parent()) {
    for (const auto& component : asked->Components()) {
      component->Offer(search);
      if (search.m_found) return BoundHandler{component.get(), std::move(search.m_found)};
    }
  }
  return std::nullopt;
}
