#pragma once

#include <atomic>

namespace vantrel {

// A request that a running search end early, made from any thread. The
// search polls it every few thousand accepted candidates, so that it ends
// soon after the request even while it finds no block.
class SearchStop {
 public:
  void Request() { requested_.store(true, std::memory_order_relaxed); }
  void Clear() { requested_.store(false, std::memory_order_relaxed); }
  bool Requested() const { return requested_.load(std::memory_order_relaxed); }

 private:
  std::atomic<bool> requested_{false};
};

}  // namespace vantrel
