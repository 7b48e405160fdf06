/*
 * Gives each Tracked object a slot in the shared table, reusing freed slots first.
 */
#include "engine/base/handle.h"

#include <cstdlib>

#include "engine/base/log.h"

Tracked::Tracked() {
  if (s_freeSlots.empty()) {
    m_slot = static_cast<uint32_t>(s_generations.size());
    s_generations.push_back(0);
  } else {
    m_slot = s_freeSlots.back();
    s_freeSlots.pop_back();
  }
}

Tracked::~Tracked() {
  // Handles remember the old number, so they stay null when the slot is reused.
  ++s_generations[m_slot];
  s_freeSlots.push_back(m_slot);
}

void Tracked::AbortOnNullHandle() {
  Log::Error("a null handle was dereferenced");
  std::abort();
}
