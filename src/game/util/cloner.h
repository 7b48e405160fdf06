// Deep copies. The game's records hold everything by value, so copying one copies all of it.
#pragma once

#include <memory>
#include <stdexcept>

namespace Cloner {

template <std::copy_constructible T>
std::unique_ptr<T> Process(const T* obj) {
  return obj ? std::make_unique<T>(*obj) : nullptr;
}

template <std::copy_constructible T>
std::unique_ptr<T> DeepCopy(const T* obj) {
  if (!obj) throw std::invalid_argument("Object cannot be null");
  return Process(obj);
}

}  // namespace Cloner
