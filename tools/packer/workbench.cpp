/*
 * Makes a temporary folder, moves files in and out of it and runs tools there, until the
 * destructor deletes it with all it holds. Each run writes the tool's output to the same log file
 * and reads it back once the tool has ended, so two runs on one bench must not overlap.
 */
#include "packer/workbench.h"

#include <cstring>
#include <fstream>

#include <fcntl.h>
#include <fmt/format.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/io/files.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* kLogName = "tool.log";

}  // namespace

Workbench::Workbench(Place place) : m_place(std::move(place)) {
  std::string folder = fs::temp_directory_path() / "threematch-packer-XXXXXX";
  // mkdtemp replaces the X's within the string itself, so afterwards it holds the real name.
  if (!mkdtemp(folder.data())) m_place.Fail(fmt::format("{}: {}", folder, std::strerror(errno)));
  m_folder = folder;
}

Workbench::~Workbench() {
  std::error_code ignored;
  fs::remove_all(m_folder, ignored);
}

// Not through WriteFile: a scratch file is not worth waiting for the disk.
void Workbench::Write(const std::string& name, std::string_view contents) const {
  const fs::path path = m_folder / name;
  fs::create_directories(path.parent_path());
  std::ofstream file(path, std::ios::binary);
  // The flush brings a failed write to light here; the stream's destructor would swallow it.
  if (!(file << contents << std::flush)) m_place.Fail("cannot write " + path.string());
}

std::string Workbench::Read(const std::string& name) const {
  auto contents = ReadFile(m_folder / name);
  if (!contents) m_place.Fail(fmt::format("no {} came of it", name));
  return std::move(*contents);
}

std::string Workbench::Run(std::vector<std::string> command) const {
  std::vector<char*> arguments;
  // The pointers lead into the words of command, which is a copy of its own because the spawn call
  // wants writable text. It must stay untouched until then.
  for (std::string& word : command) arguments.push_back(word.data());
  arguments.push_back(nullptr);

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  // The actions are carried out in this order: the folder is changed first, so that the log's
  // relative name falls inside it, and stderr is pointed at stdout only after stdout has become
  // the log.
  posix_spawn_file_actions_addchdir_np(&actions, m_folder.c_str());
  posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, kLogName, O_WRONLY | O_CREAT | O_TRUNC,
                                   S_IRUSR | S_IWUSR);
  posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
  pid_t child = 0;
  const int error =
      posix_spawnp(&child, arguments[0], &actions, nullptr, arguments.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (error) m_place.Fail(fmt::format("cannot run {}: {}", command[0], std::strerror(error)));

  int status = 0;
  // A status of 0 means a normal exit with code 0; any other code or a fatal signal gives
  // something else. The wait is repeated if a signal interrupts it.
  const bool succeeded = TEMP_FAILURE_RETRY(waitpid(child, &status, 0)) == child && status == 0;
  std::string log = Read(kLogName);
  if (!succeeded) {
    m_place.Fail(fmt::format("{} failed: {}", command[0], fmt::join(Split(log, "\n"), " ")));
  }
  return log;
}
