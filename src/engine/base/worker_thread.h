// A thread of its own for one job at a time, which its owner starts and later waits for. The thread
// is made with the first job and sleeps between jobs.
#pragma once

#include <condition_variable>
#include <exception>
#include <functional>
#include <mutex>
#include <thread>

class WorkerThread {
 public:
  WorkerThread() = default;
  WorkerThread(const WorkerThread&) = delete;
  WorkerThread& operator=(const WorkerThread&) = delete;
  ~WorkerThread();

  // The job must not be running.
  void Start(std::function<void()> job);
  // Until the job has run. What it threw is thrown here.
  void Wait();

 private:
  void Serve();

  std::mutex m_mutex;
  std::condition_variable m_changed;
  std::function<void()> m_job;
  bool m_isBusy = false;
  bool m_isStopping = false;
  std::exception_ptr m_failure;
  std::thread m_thread;
};
