#pragma once

#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace vantrel {

// A fixed set of threads that run one batch of work after another, so that
// work done in many short rounds does not start and join its threads each
// round: starting 15 threads takes about a millisecond.
class WorkerPool {
 public:
  // Starts threads - 1 workers; the thread that calls Run is the last one.
  // Throws std::system_error when the system has no thread to give, once
  // the workers started are stopped.
  explicit WorkerPool(size_t threads);
  ~WorkerPool();
  WorkerPool(const WorkerPool&) = delete;
  WorkerPool& operator=(const WorkerPool&) = delete;

  size_t Threads() const { return workers_.size() + 1; }

  // Runs work(i) for every i in [0, count), count at most Threads(), each on
  // a thread of its own, the calling thread taking i = 0. Returns once all
  // are done; rethrows the error of the lowest i that threw.
  void Run(size_t count, const std::function<void(size_t)>& work);

 private:
  void Serve(size_t index);

  std::mutex mutex_;
  std::condition_variable started_;   // a new batch, or the end
  std::condition_variable finished_;  // the last worker of a batch is done
  uint64_t batch_ = 0;
  bool stopping_ = false;
  size_t count_ = 0;
  size_t running_ = 0;
  const std::function<void(size_t)>* work_ = nullptr;
  std::vector<std::exception_ptr> errors_;
  std::vector<std::thread> workers_;
};

}  // namespace vantrel
