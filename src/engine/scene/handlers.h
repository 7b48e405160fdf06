// Lets data call code. A component offers operations by name:
//
//   void ShopWindow::Offer(Handlers& handler) {
//     handler("ExitClick", [this] { ExitClick(); });
//     handler("Buy", [this](int row) { Buy(row); });
//   }
//
// and a button or a clip's event names one: "ExitClick", "Buy(2)".
#pragma once

#include <optional>
#include <string_view>

#include "engine/base/action.h"
#include "engine/base/handle.h"

class Component;
class SceneObject;

struct BoundHandler {
  Handle<Component> owner;
  Action call;  // Only while the owner lives.
};

class Handlers {
 public:
  // Asks the components of `object`, then those of its ancestors, nearest first.
  static std::optional<BoundHandler> Find(const SceneObject& object, std::string_view call);

  template <class Operation>
  void operator()(std::string_view name, Operation operation) {
    if (name != m_name) return;
    if constexpr (std::is_invocable_v<Operation, int>) {
      if (m_argument) m_found = [operation, argument = *m_argument] { operation(argument); };
    } else {
      if (!m_argument) m_found = operation;
    }
  }

 private:
  explicit Handlers(std::string_view call);

  std::string_view m_name;
  std::optional<int> m_argument;
  Action m_found;
};
