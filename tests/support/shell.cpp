/*
 * Starts other programs for tests and clears up after them: a command read through a pipe, a
 * temporary folder, and an X server that is itself such a command. Wait closes the pipe, so
 * nothing may be read after it.
 */
#include "support/shell.h"

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <utility>

#include <gtest/gtest.h>
#include <sys/wait.h>

// The shell prints its process id and then exec puts the command in its place under the same id,
// so Signal reaches the command itself.
Process::Process(const std::string& command)
    : m_output(
          popen(("echo $$; exec setpriv --pdeathsig KILL " + command + " 2>&1").c_str(), "re")) {
  if (!m_output) throw std::runtime_error("cannot run " + command);
  m_id = std::stoi(ReadLine());
}

Process::~Process() {
  if (!m_output) return;
  Signal(SIGTERM);
  Wait();
}

// Keeps the newline, so a blank line is "\n" and only the end of the output gives an empty string.
std::string Process::ReadLine() {
  std::string line;
  while (!line.ends_with('\n')) {
    const int next = std::fgetc(m_output);
    if (next == EOF) break;
    line += static_cast<char>(next);
  }
  return line;
}

void Process::Signal(int signal) const {
  kill(m_id, signal);
}

Process::Result Process::Wait() {
  std::string output;
  for (std::string line; !(line = ReadLine()).empty();) output += line;
  // Leaves null behind, which tells the destructor that the process is already closed.
  const int status = pclose(std::exchange(m_output, nullptr));
  return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, output};
}

ScratchFolder::ScratchFolder() : m_path(testing::TempDir() + "threematch-XXXXXX") {
  if (!mkdtemp(m_path.data())) throw std::runtime_error("cannot make " + m_path);
}

ScratchFolder::~ScratchFolder() {
  std::filesystem::remove_all(m_path);
}

VirtualDisplay::VirtualDisplay(const std::string& options)
    : m_server("Xvfb -displayfd 1 -screen 0 1280x1200x24 -nolisten tcp -noreset " + options) {
  // The server's warnings come before the number of its display.
  std::string line;
  do {
    line = m_server.ReadLine();
    if (line.empty()) throw std::runtime_error("Xvfb did not start");
  } while (!std::isdigit(line.front()));

  // A line "99\n" makes DISPLAY ":99", since stoi stops at the newline.
  setenv("DISPLAY", (":" + std::to_string(std::stoi(line))).c_str(), /*replace=*/true);
  unsetenv("SDL_VIDEODRIVER");
}

VirtualDisplay::~VirtualDisplay() {
  unsetenv("DISPLAY");
}

std::string VirtualDisplay::OnGameWindow(const std::string& commands) const {
  const auto [exitCode, output] =
      Process("timeout 60 xdotool search --sync --onlyvisible --name Threematch " + commands)
          .Wait();
  EXPECT_EQ(exitCode, 0) << commands << ": " << output;
  return output;
}
