// Runs numbered tasks in forked processes, so that they use several cores and so that one which
// crashes or never ends costs only its own result. Start it before any game has run in this
// process: a fork keeps none of the libraries' threads.
#pragma once

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

class Workers {
 public:
  // Its result is one line of text.
  using Task = std::function<std::string(int number)>;

  struct Result {
    bool hasCrashed = false;
    // The task's line, or how its process died.
    std::string text;
  };

  // Tasks 0 to count - 1, dealt round to so many processes.
  Workers(int jobs, int count, Task task);
  ~Workers();
  Workers(const Workers&) = delete;
  Workers& operator=(const Workers&) = delete;

  // Waits for the next result, in the tasks' order. There are `count` of them.
  Result Next();

 private:
  struct Worker {
    int id = 0;
    std::FILE* results = nullptr;
  };

  Worker Start(int firstTask) const;
  [[noreturn]] void Work(int firstTask, std::FILE* results) const noexcept;
  // Gives its wait status.
  static int Reap(Worker& worker);

  int m_jobs;
  int m_count;
  Task m_task;
  std::vector<Worker> m_workers;
  int m_next = 0;
};
