// A vector of small elements that keeps its first element in place of the pointer to its array.
// Most scene objects have one component and at most one child, and the scene drawer reads both
// lists of every object in every frame: so it reads no line for them beyond the object's own.
//
// Like std::vector, it moves its elements when it grows, which invalidates every iterator and
// reference into it. Unlike it, it can be neither copied nor moved.
#pragma once

#include <algorithm>
#include <cstdint>
#include <memory>
#include <new>
#include <type_traits>
#include <utility>

template <class T>
class SmallVector {
  static_assert(sizeof(T) <= sizeof(T*) && alignof(T) <= alignof(T*));
  static_assert(std::is_nothrow_move_constructible_v<T> && std::is_nothrow_move_assignable_v<T>);

 public:
  using value_type = T;
  using iterator = T*;
  using const_iterator = const T*;

  SmallVector() = default;
  SmallVector(const SmallVector&) = delete;
  SmallVector& operator=(const SmallVector&) = delete;
  ~SmallVector() {
    std::destroy(begin(), end());
    if (!IsInPlace()) Free(m_room.many);
  }

  T* begin() { return IsInPlace() ? &m_room.one : m_room.many; }
  T* end() { return begin() + m_size; }
  const T* begin() const { return IsInPlace() ? &m_room.one : m_room.many; }
  const T* end() const { return begin() + m_size; }

  size_t size() const { return m_size; }
  bool empty() const { return m_size == 0; }
  T& operator[](size_t i) { return begin()[i]; }
  const T& operator[](size_t i) const { return begin()[i]; }
  T& front() { return *begin(); }
  const T& front() const { return *begin(); }
  T& back() { return end()[-1]; }
  const T& back() const { return end()[-1]; }

  template <class... Args>
  T& emplace_back(Args&&... args) {
    // Made before the room grows, since it may be made from an element.
    T made(std::forward<Args>(args)...);
    if (m_size == m_capacity) Grow();
    T* placed = std::construct_at(end(), std::move(made));
    ++m_size;
    return *placed;
  }
  void push_back(T&& value) { emplace_back(std::move(value)); }

  T* insert(const T* place, T&& value) {
    const auto index = place - begin();
    emplace_back(std::move(value));
    std::rotate(begin() + index, end() - 1, end());
    return begin() + index;
  }

  T* erase(const T* place) {
    const auto index = place - begin();
    std::move(begin() + index + 1, end(), begin() + index);
    std::destroy_at(end() - 1);
    --m_size;
    return begin() + index;
  }

 private:
  // The one element in place, or the array of all of them.
  union Room {
    Room() {}
    ~Room() {}
    T one;
    T* many;
  };

  bool IsInPlace() const { return m_capacity == 1; }

  static T* Allocate(uint32_t capacity) {
    return static_cast<T*>(::operator new (capacity * sizeof(T), std::align_val_t{alignof(T)}));
  }
  static void Free(T* array) { ::operator delete (array, std::align_val_t{alignof(T)}); }

  void Grow() {
    const uint32_t capacity = m_capacity * 2;
    T* array = Allocate(capacity);
    std::uninitialized_move(begin(), end(), array);
    std::destroy(begin(), end());
    if (!IsInPlace()) Free(m_room.many);
    m_room.many = array;
    m_capacity = capacity;
  }

  Room m_room;
  uint32_t m_size = 0;
  uint32_t m_capacity = 1;
};
