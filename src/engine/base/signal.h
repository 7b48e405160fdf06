// An event with any number of listeners. Each listener has an owner and is forgotten when that
// owner dies, so nobody has to unsubscribe merely to be safe.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/base/handle.h"

template <class... Args>
class Signal {
 public:
  void Connect(const Tracked& owner, std::function<void(Args...)> call) {
    std::erase_if(m_listeners, [](const auto& listener) { return !listener->owner; });
    m_listeners.push_back(std::make_shared<Listener>(&owner, std::move(call)));
  }

  void Disconnect(const Tracked& owner) {
    for (const auto& listener : m_listeners) {
      if (listener->owner == &owner) listener->owner = nullptr;
    }
  }

  void Clear() {
    for (const auto& listener : m_listeners) listener->owner = nullptr;
  }

  // Calls the listeners in the order they came. One that is connected meanwhile waits for the next
  // time; one that is disconnected meanwhile is not called.
  void Emit(Args... args) const {
    const auto listeners = m_listeners;
    for (const auto& listener : listeners) {
      if (listener->owner) listener->call(args...);
    }
  }

 private:
  struct Listener {
    Handle<const Tracked> owner;
    std::function<void(Args...)> call;
  };

  std::vector<std::shared_ptr<Listener>> m_listeners;
};
