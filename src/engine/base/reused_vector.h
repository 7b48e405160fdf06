// Elements that are appended all through a frame and dropped at its end, in room that stays for
// the next frame. Room for several is made at once, so that they are written without a check each.
#pragma once

#include <algorithm>
#include <span>
#include <vector>

template <class T>
class ReusedVector {
 public:
  // Room for so many more, at the end. What it holds is left from an earlier frame, or new.
  std::span<T> Append(size_t count) {
    if (m_room.size() < m_size + count) m_room.resize(std::max(2 * m_room.size(), m_size + count));
    const std::span<T> added(m_room.data() + m_size, count);
    m_size += count;
    return added;
  }
  // Drops all after the first `count`.
  void Truncate(size_t count) { m_size = std::min(m_size, count); }
  void Clear() { m_size = 0; }

  size_t size() const { return m_size; }
  T& operator[](size_t i) { return m_room[i]; }
  std::span<const T> Items() const { return {m_room.data(), m_size}; }

 private:
  std::vector<T> m_room;
  size_t m_size = 0;
};
