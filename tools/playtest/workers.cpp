#include "playtest/workers.h"

#include <csignal>
#include <cstring>
#include <optional>
#include <system_error>
#include <utility>

#include <fmt/core.h>
#include <sys/time.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// Processor time, after which a task is taken to be turning in a loop.
constexpr itimerval kTaskTimeLimit{.it_interval = {}, .it_value = {.tv_sec = 120, .tv_usec = 0}};

std::optional<std::string> ReadLine(std::FILE* file) {
  std::string line;
  for (int next = std::getc(file); next != '\n'; next = std::getc(file)) {
    if (next == EOF) return std::nullopt;
    line += static_cast<char>(next);
  }
  return line;
}

std::string DescribeDeath(int status) {
  if (!WIFSIGNALED(status)) return fmt::format("exit status {}", WEXITSTATUS(status));
  return WTERMSIG(status) == SIGVTALRM ? "it never ended" : strsignal(WTERMSIG(status));
}

void Require(bool hasSucceeded) {
  if (!hasSucceeded) throw std::system_error(errno, std::generic_category(), "starting a worker");
}

}  // namespace

Workers::Workers(int jobs, int count, Task task)
    : m_jobs(std::min(jobs, count)), m_count(count), m_task(std::move(task)) {
  for (int first = 0; first < m_jobs; ++first) m_workers.push_back(Start(first));
}

// A worker that has handed in all its results is left to exit: that is when leaks are reported.
Workers::~Workers() {
  for (Worker& worker : m_workers) {
    if (!worker.results) continue;
    if (m_next < m_count) kill(worker.id, SIGKILL);
    Reap(worker);
  }
}

Workers::Result Workers::Next() {
  const int task = m_next++;
  Worker& worker = m_workers[task % m_jobs];
  if (auto line = ReadLine(worker.results)) return {.text = std::move(*line)};

  const int status = Reap(worker);
  worker = Start(task + m_jobs);
  return {.hasCrashed = true, .text = DescribeDeath(status)};
}

Workers::Worker Workers::Start(int firstTask) const {
  int ends[2];
  Require(pipe(ends) == 0);
  // Or the child would print once more what this process has not printed yet.
  std::fflush(nullptr);
  const int id = fork();
  Require(id >= 0);

  const auto [readEnd, writeEnd] = ends;
  close(id == 0 ? readEnd : writeEnd);
  if (id == 0) Work(firstTask, fdopen(writeEnd, "w"));
  return {id, fdopen(readEnd, "r")};
}

// An exception must not leave here, for the code above is the parent's.
void Workers::Work(int firstTask, std::FILE* results) const noexcept {
  for (int task = firstTask; task < m_count; task += m_jobs) {
    setitimer(ITIMER_VIRTUAL, &kTaskTimeLimit, nullptr);
    fmt::print(results, "{}\n", m_task(task));
    std::fflush(results);
  }
  std::exit(EXIT_SUCCESS);
}

int Workers::Reap(Worker& worker) {
  std::fclose(std::exchange(worker.results, nullptr));
  int status = 0;
  waitpid(worker.id, &status, 0);
  return status;
}
