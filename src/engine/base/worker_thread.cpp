/*
 * Hands one job at a time to a lazily made thread and carries its exception back to the waiting
 * caller. Start, Wait and Serve share the job and the flags under one mutex and one condition, so
 * each waiter tests its own predicate after a wake-up.
 */
#include "engine/base/worker_thread.h"

#include <cassert>
#include <utility>

WorkerThread::~WorkerThread() {
  if (!m_thread.joinable()) return;
  {
    const std::scoped_lock lock(m_mutex);
    m_isStopping = true;
  }
  m_changed.notify_all();
  m_thread.join();
}

void WorkerThread::Start(std::function<void()> job) {
  if (!m_thread.joinable()) m_thread = std::thread([this] { Serve(); });
  {
    const std::scoped_lock lock(m_mutex);
    assert(!m_isBusy);
    m_job = std::move(job);
    m_isBusy = true;
  }
  m_changed.notify_all();
}

void WorkerThread::Wait() {
  std::unique_lock lock(m_mutex);
  m_changed.wait(lock, [this] { return !m_isBusy; });
  // The exchange clears the failure, so a later Wait does not throw it again.
  if (m_failure) std::rethrow_exception(std::exchange(m_failure, nullptr));
}

void WorkerThread::Serve() {
  std::unique_lock lock(m_mutex);
  while (true) {
    m_changed.wait(lock, [this] { return m_isBusy || m_isStopping; });
    if (m_isStopping) return;
    const std::function<void()> job = std::exchange(m_job, nullptr);
    // Unlocked while the job runs, so that Wait and the destructor can take the mutex meanwhile.
    lock.unlock();
    std::exception_ptr failure;
    try {
      job();
    } catch (...) {
      failure = std::current_exception();
    }
    lock.lock();
    m_failure = failure;
    m_isBusy = false;
    m_changed.notify_all();
  }
}
