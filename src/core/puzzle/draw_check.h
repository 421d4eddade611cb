#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "puzzle.h"
#include "words_by_initial.h"

namespace vantrel {

// A drawn puzzle of size N, without the heap: row r is rows[r][0, N), N
// capitals.
struct DrawnRows {
  int size = 0;
  std::array<std::array<char, kMaxPuzzleSize>, kMaxPuzzleSize> rows{};
};

// What a puzzle maker needs to know of a drawn puzzle: how many candidates
// its rows spell and whether the solution search lists exactly one block.
struct DrawVerdict {
  int32_t candidates = 0;
  bool oneSolution = false;
  // With one solution, its words in level order, each as its index among
  // the words of its initial.
  std::array<int32_t, kMaxPuzzleSize> answer{};
};

// Checks puzzles of one size over the words of a WordsByInitial; one checker
// serves one thread at a time and keeps its buffers from draw to draw. Each
// checker starts a cache line of its own, so that checkers side by side on
// different threads do not write into the lines the others read.
class alignas(64) DrawChecker {
 public:
  // `words` must outlive the checker.
  explicit DrawChecker(const WordsByInitial& words) : words_(words) {}

  // The verdict on `drawn`, of the words' size, whose top row holds N
  // different letters, each an initial that `words` holds. The candidates
  // are those of the solver over the same dictionary; the blocks are counted
  // as its search lists them, up to two.
  DrawVerdict Check(const DrawnRows& drawn);

 private:
  // Counts the blocks below `depth` levels with `used` cells taken, the
  // levels in the order of order_, until `found_` reaches 2.
  void Search(int depth, uint64_t used);

  // The used cells take at most 56 bits; the level goes above them.
  static constexpr int kLevelShift = 58;

  // A set of states for one draw, cleared in constant time: a slot is empty
  // unless it was written since the last Clear. Open addressing, linear
  // probing; once it is half full it adds no more, which only costs
  // searching a state again.
  class StateSet {
   public:
    void Clear() {
      ++stamp_;
      used_ = 0;
    }
    bool Holds(uint64_t state) const {
      for (size_t i = Slot(state);; i = (i + 1) & kMask) {
        if (slots_[i].stamp != stamp_) return false;
        if (slots_[i].state == state) return true;
      }
    }
    void Add(uint64_t state) {
      if (used_ >= kSlots / 2) return;
      size_t i = Slot(state);
      while (slots_[i].stamp == stamp_) i = (i + 1) & kMask;
      slots_[i] = {state, stamp_};
      ++used_;
    }

   private:
    static constexpr size_t kSlots = 4096;
    static constexpr size_t kMask = kSlots - 1;
    static size_t Slot(uint64_t state) { return (state * 0x9E3779B97F4A7C15) >> 52; }
    struct Entry {
      uint64_t state = 0;
      uint64_t stamp = 0;
    };
    std::vector<Entry> slots_ = std::vector<Entry>(kSlots);
    uint64_t stamp_ = 1;
    size_t used_ = 0;
  };

  const WordsByInitial& words_;
  int size_ = 0;
  uint64_t firstColumnOfEachRow_ = 0;
  uint64_t rowBits_ = 0;
  std::vector<uint64_t> spelled_;
  // For each level, its candidates' indexes among the initial's words and
  // the cells holding their letters, in the layout of the used-cells mask.
  std::array<std::vector<int32_t>, kMaxPuzzleSize> index_;
  std::array<std::vector<uint64_t>, kMaxPuzzleSize> cells_;
  // For each level and cell, the set of the level's candidates whose letter
  // for the cell's row the cell holds, at cell * ((count + 63) / 64).
  std::array<std::vector<uint64_t>, kMaxPuzzleSize> byCell_;
  std::array<int, kMaxPuzzleSize> order_{};       // the levels in the order searched
  std::array<int32_t, kMaxPuzzleSize> chosen_{};  // by level
  std::array<int32_t, kMaxPuzzleSize> first_{};   // the first block's choices
  int found_ = 0;
  StateSet dead_;
};

}  // namespace vantrel
