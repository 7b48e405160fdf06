// A file of JSON lines that only grows at its end and never past its size: once it would, the
// oldest lines give way. Lines are kept until Flush, so that a tick's events cost one write.
#pragma once

#include <string>
#include <vector>

class EventFile {
 public:
  static constexpr size_t kMaxBytes = 512 * 1024;

  // No file, when empty: the lines are then dropped.
  void SetPath(std::string path) { m_path = std::move(path); }
  const std::string& Path() const { return m_path; }

  void Add(std::string line) { m_pending.push_back(std::move(line)); }
  // A file that cannot be written is reported once, and its lines are lost.
  void Flush();

 private:
  void Append(const std::string& text);
  void Rewrite(const std::string& text);

  std::string m_path;
  std::vector<std::string> m_pending;
  bool m_hasWarned = false;
};
