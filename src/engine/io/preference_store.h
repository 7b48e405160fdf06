// Texts by name that outlast the engine. Changes show at once, and are held until a flush stores
// all of them or none. By itself the store lives in memory; PreferenceFile keeps it on disk.
#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>

class PreferenceStore {
 public:
  using Entries = std::map<std::string, std::string>;

  PreferenceStore() = default;
  virtual ~PreferenceStore() = default;
  PreferenceStore(const PreferenceStore&) = delete;
  PreferenceStore& operator=(const PreferenceStore&) = delete;

  std::optional<std::string> Get(const std::string& name) const;
  const Entries& All() const { return m_entries; }

  void Set(const std::string& name, std::string value);
  void Delete(const std::string& name);
  void DeleteAll();

  // False when the changes could not be stored. They are then kept for the next flush.
  bool Flush();
  bool HasUnflushedChanges() const { return !m_changed.empty(); }

 protected:
  // Begins with what an earlier run stored.
  void Adopt(Entries entries) { m_entries = std::move(entries); }

 private:
  // Stores the present value, or the absence, of each of these names.
  virtual bool Store(const std::set<std::string>& /*names*/) { return true; }

  Entries m_entries;
  std::set<std::string> m_changed;
};
