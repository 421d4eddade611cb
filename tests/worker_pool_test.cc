#include "worker_pool.h"

#include <gtest/gtest.h>

#include <atomic>
#include <set>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace vantrel {
namespace {

// Batch after batch of every size, each index run once, on threads of its
// own, the first on the calling thread.
TEST(WorkerPoolTest, RunsEachIndexOfEveryBatchOnceOnItsOwnThread) {
  WorkerPool pool(4);
  ASSERT_EQ(pool.Threads(), 4u);
  for (int round = 0; round < 50; ++round) {
    for (size_t count = 0; count <= 4; ++count) {
      std::vector<std::atomic<int>> runs(count);
      std::vector<std::thread::id> ids(count);
      pool.Run(count, [&](size_t i) {
        ++runs[i];
        ids[i] = std::this_thread::get_id();
      });
      for (size_t i = 0; i < count; ++i) EXPECT_EQ(runs[i], 1) << count << " " << i;
      EXPECT_EQ(std::set<std::thread::id>(ids.begin(), ids.end()).size(), count);
      if (count > 0) {
        EXPECT_EQ(ids[0], std::this_thread::get_id());
      }
    }
  }
}

TEST(WorkerPoolTest, RethrowsTheErrorOfTheLowestIndexOnceAllAreDone) {
  WorkerPool pool(3);
  std::atomic<int> done{0};
  try {
    pool.Run(3, [&](size_t i) {
      ++done;
      if (i > 0) throw std::runtime_error("failed " + std::to_string(i));
    });
    ADD_FAILURE() << "no error";
  } catch (const std::runtime_error& error) {
    EXPECT_STREQ(error.what(), "failed 1");
  }
  EXPECT_EQ(done, 3);
  // The pool serves on after an error.
  pool.Run(3, [&](size_t) { ++done; });
  EXPECT_EQ(done, 6);
  EXPECT_THROW(pool.Run(4, [](size_t) {}), std::invalid_argument);
}

}  // namespace
}  // namespace vantrel
