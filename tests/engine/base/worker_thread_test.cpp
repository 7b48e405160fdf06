#include "engine/base/worker_thread.h"

#include <stdexcept>

#include <gtest/gtest.h>

namespace {

// Each job's work is done when Wait returns, and what a job throws comes out of Wait, once.
TEST(WorkerThreadTest, WaitReturnsWhenTheJobIsDoneAndThrowsWhatItThrew) {
  WorkerThread worker;
  int sum = 0;
  for (int job = 1; job <= 100; ++job) {
    worker.Start([&sum, job] { sum += job; });
    worker.Wait();
    EXPECT_EQ(sum, job * (job + 1) / 2);
  }

  worker.Start([] { throw std::runtime_error("broken"); });
  EXPECT_THROW(worker.Wait(), std::runtime_error);
  worker.Start([&sum] { sum = -1; });
  EXPECT_NO_THROW(worker.Wait());
  EXPECT_EQ(sum, -1);
}

}  // namespace
