/*
 * Keeps the present entries beside the names changed since the last successful flush, and Flush
 * hands those names to Store.
 */
#include "engine/io/preference_store.h"

std::optional<std::string> PreferenceStore::Get(const std::string& name) const {
  const auto entry = m_entries.find(name);
  if (entry == m_entries.end()) return std::nullopt;
  return entry->second;
}

void PreferenceStore::Set(const std::string& name, std::string value) {
  // A missing name differs even from an empty value, so setting "" for it counts as a change.
  if (Get(name) == value) return;
  m_entries[name] = std::move(value);
  m_changed.insert(name);
}

void PreferenceStore::Delete(const std::string& name) {
  if (m_entries.erase(name) > 0) m_changed.insert(name);
}

void PreferenceStore::DeleteAll() {
  // The names must be gathered before the entries go.
  for (const auto& [name, value] : m_entries) m_changed.insert(name);
  m_entries.clear();
}

bool PreferenceStore::Flush() {
  if (HasUnflushedChanges() && !Store(m_changed)) return false;
  m_changed.clear();
  return true;
}
