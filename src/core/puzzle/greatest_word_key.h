#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

namespace vantrel {

// The greatest key, in the order of words, that a scan of packed entries has
// met among the words of `size` letters it decoded and the bounds of the
// runs it passed over that hold such a word. A run passed over by bytes is
// taken unread: whether it holds a word of `size` letters is worked out only
// where that decides what Above answers, which in a list in order is never,
// since every word read after a run orders after the run's bound. Each run
// is read at most once.
class GreatestWordKey {
 public:
  // `text` holds the lines of the runs that AddRun takes.
  GreatestWordKey(std::string_view text, size_t size) : text_(text), size_(size) {}

  // Takes a key that some word met has, or that bounds a run known to hold
  // a word of `size` letters.
  void Raise(uint64_t key) {
    if (!any_ || key > greatest_) greatest_ = key;
    any_ = true;
  }

  // Takes the packed lines of text[from, to), none empty, each keeping more
  // than `kept` bytes of the word before it, the first keeping its bytes of
  // a word of `length` bytes; at `to` starts an empty line or one that keeps
  // at most `kept` bytes. Each of their words of `size` letters has a key of
  // at most `bound`, which counts when there is one.
  void AddRun(uint64_t bound, size_t from, size_t to, size_t length, size_t kept) {
    if (any_ && bound <= greatest_) return;
    runs_.push_back({bound, from, to, length, kept});
    runsMax_ = std::max(runsMax_, bound);
  }

  // Whether `key` is at most the greatest, counting no run not read yet:
  // Above would answer false.
  bool Covers(uint64_t key) const { return any_ && key <= greatest_; }

  // Whether `key` is above every key taken, counting each run that holds a
  // word of `size` letters; it is then the greatest.
  bool Above(uint64_t key) {
    if (any_ && key <= greatest_) return false;
    if (!runs_.empty() && key <= runsMax_) return AboveRuns(key);
    Take(key);
    return true;
  }

 private:
  struct Run {
    uint64_t bound;
    size_t from, to, length, kept;
  };

  // Above, where runs bounded at or above `key` decide.
  bool AboveRuns(uint64_t key);
  // Whether a word of the run's lines has `size` letters.
  bool HoldsWordOfSize(const Run& run) const;
  void Take(uint64_t key) {
    greatest_ = key;
    any_ = true;
    runs_.clear();
    runsMax_ = 0;
  }

  std::string_view text_;
  size_t size_;
  uint64_t greatest_ = 0;
  bool any_ = false;
  // Runs bounded above greatest_ when taken, not read yet.
  std::vector<Run> runs_;
  uint64_t runsMax_ = 0;
};

}  // namespace vantrel
