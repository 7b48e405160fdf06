// Checked pointers. Whatever runs later (a routine, a tween, a callback) holds a Handle to what
// may be destroyed in the meantime, and finds it null instead of dangling.
#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <vector>

// The base of everything a Handle can point at.
class Tracked {
 public:
  Tracked(const Tracked&) = delete;
  Tracked& operator=(const Tracked&) = delete;

 protected:
  Tracked();
  ~Tracked();

 private:
  template <class T>
  friend class Handle;

  [[noreturn]] static void AbortOnNullHandle();

  // A slot's generation moves on when its occupant dies. The table outlives every engine, so a
  // static handle left over from an earlier game reads null too.
  static inline std::vector<uint32_t> s_generations;
  static inline std::vector<uint32_t> s_freeSlots;

  uint32_t m_slot;
};

// Trivially copyable, and reads like a pointer. Dereferencing a null handle aborts.
template <class T>
class Handle {
 public:
  Handle() = default;
  Handle(std::nullptr_t) {}

  template <class U>
  requires std::convertible_to<U*, T*> Handle(U* target) : m_target(target) {
    if (!target) return;
    m_slot = static_cast<const Tracked*>(target)->m_slot;
    m_generation = Tracked::s_generations[m_slot];
  }

  template <class U>
  Handle(const Handle<U>& other) : Handle(other.Get()) {}

  T* Get() const {
    return m_target && Tracked::s_generations[m_slot] == m_generation ? m_target : nullptr;
  }
  operator T*() const { return Get(); }

  T* operator->() const {
    T* target = Get();
    if (!target) Tracked::AbortOnNullHandle();
    return target;
  }
  T& operator*() const { return *operator->(); }

 private:
  T* m_target = nullptr;
  uint32_t m_slot = 0;
  uint32_t m_generation = 0;
};

template <class T>
Handle(T*) -> Handle<T>;
