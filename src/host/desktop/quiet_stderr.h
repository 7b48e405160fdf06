// Discards what is written to standard error for as long as it lives. Sound and display libraries
// complain there, at length, about every device that they try in vain.
#pragma once

class QuietStderr {
 public:
  QuietStderr();
  ~QuietStderr();
  QuietStderr(const QuietStderr&) = delete;
  QuietStderr& operator=(const QuietStderr&) = delete;

 private:
  int m_original;
};
