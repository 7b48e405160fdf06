// Other programs, for the tests that need them: a shell command, a scratch folder, an X server.
#pragma once

#include <cstdio>
#include <string>

// A shell command that runs beside the test, and never outlives it.
class Process {
 public:
  // The command replaces the shell, so it is a single one.
  explicit Process(const std::string& command);
  ~Process();
  Process(const Process&) = delete;
  Process& operator=(const Process&) = delete;

  struct Result {
    // -1 when a signal killed it.
    int exitCode = 0;
    // Standard output and standard error.
    std::string output;
  };

  std::string ReadLine();
  void Signal(int signal) const;
  Result Wait();

 private:
  std::FILE* m_output;
  int m_id = 0;
};

class ScratchFolder {
 public:
  ScratchFolder();
  ~ScratchFolder();

  const std::string& Path() const { return m_path; }

 private:
  std::string m_path;
};

// An X server without a window manager, which is this process's DISPLAY while it lives.
class VirtualDisplay {
 public:
  explicit VirtualDisplay(const std::string& options = "");
  ~VirtualDisplay();

  // Runs xdotool's commands once the game's window shows. They call it %1.
  std::string OnGameWindow(const std::string& commands) const;

 private:
  Process m_server;
};
