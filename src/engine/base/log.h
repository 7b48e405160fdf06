// The engine's log: one line for each call, on standard error unless a capture is alive.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Log {

void Info(std::string_view line);
void Warning(std::string_view line);
void Error(std::string_view line);

// For a tool whose standard error is kept for what went wrong. A capture still gets every line.
void MuteInfo();

// Collects the lines instead of printing them, for as long as it lives.
class Capture {
 public:
  Capture();
  ~Capture();
  Capture(const Capture&) = delete;
  Capture& operator=(const Capture&) = delete;

  const std::vector<std::string>& Lines() const { return m_lines; }

 private:
  std::vector<std::string> m_lines;
  std::vector<std::string>* m_outer;
};

}  // namespace Log
