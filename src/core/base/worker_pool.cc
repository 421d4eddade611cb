/*
 * Run hands out a batch under mutex_ by setting the shared fields and raising batch_, does item 0
 * on the calling thread and waits for running_ to reach 0. Serve is the loop of a worker: it
 * sleeps until batch_ changes, runs its own index and counts itself off. An error stays in its
 * thread's slot of errors_ until the batch is over.
 */
#include "worker_pool.h"

#include <algorithm>
#include <stdexcept>

namespace vantrel {

WorkerPool::WorkerPool(size_t threads) : errors_(std::max<size_t>(threads, 1)) {
  try {
    for (size_t i = 1; i < threads; ++i) workers_.emplace_back([this, i] { Serve(i); });
  } catch (...) {
    // No thread to be had: the ones started stop before the error goes on.
    {
      std::lock_guard lock(mutex_);
      stopping_ = true;
    }
    started_.notify_all();
    for (std::thread& worker : workers_) worker.join();
    throw;
  }
}

WorkerPool::~WorkerPool() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  started_.notify_all();
  for (std::thread& worker : workers_) worker.join();
}

void WorkerPool::Run(size_t count, const std::function<void(size_t)>& work) {
  if (count > Threads()) throw std::invalid_argument("WorkerPool::Run: more work than threads");
  if (count == 0) return;
  std::fill(errors_.begin(), errors_.end(), nullptr);
  if (count > 1) {
    {
      std::lock_guard lock(mutex_);
      work_ = &work;
      count_ = count;
      running_ = count - 1;
      // Workers compare this number with the last one they saw, so a spurious wake-up runs nothing
      // twice.
      ++batch_;
    }
    started_.notify_all();
  }
  try {
    work(0);
  } catch (...) {
    // Not thrown on yet: workers may still be calling work, which belongs to the caller.
    errors_[0] = std::current_exception();
  }
  if (count > 1) {
    std::unique_lock lock(mutex_);
    finished_.wait(lock, [this] { return running_ == 0; });
    work_ = nullptr;
  }
  for (size_t i = 0; i < count; ++i) {
    if (errors_[i]) std::rethrow_exception(errors_[i]);
  }
}

void WorkerPool::Serve(size_t index) {
  uint64_t seen = 0;
  for (;;) {
    const std::function<void(size_t)>* work = nullptr;
    {
      std::unique_lock lock(mutex_);
      started_.wait(lock, [&] { return stopping_ || batch_ != seen; });
      if (stopping_) return;
      seen = batch_;
      // With count_ at 3, workers 3 and up get no work; running_ does not count them.
      if (index < count_) work = work_;
    }
    if (!work) continue;
    try {
      (*work)(index);
    } catch (...) {
      errors_[index] = std::current_exception();
    }
    std::lock_guard lock(mutex_);
    if (--running_ == 0) finished_.notify_one();
  }
}

}  // namespace vantrel
