// The preference store on disk: an SQLite file with one table, "preferences (name, value)". A flush
// is one durable transaction, so a crash at any moment leaves the old contents or the new.
//
// No trouble with the file stops the game; it is logged. A damaged file is moved aside to
// "<path>.damaged-<n>", and one that could not be read at the start is never written.
#pragma once

#include "engine/io/preference_store.h"

class PreferenceFile final : public PreferenceStore {
 public:
  // The file and its folder are made by the first flush.
  explicit PreferenceFile(std::string path);
  ~PreferenceFile() override { Flush(); }

 private:
  bool Store(const std::set<std::string>& names) override;

  Entries Read() const;
  void Write(const std::set<std::string>& names) const;
  bool MoveAside(const char* reason) const;

  std::string m_path;
  // False while the file holds what this run has not seen, such as the player's whole progress.
  bool m_mayWrite = true;
};
