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
  // Counts the blocks below `level` with `used` cells taken, until `found_`
  // reaches 2.
  void Search(int level, uint64_t used);

  const WordsByInitial& words_;
  int size_ = 0;
  uint64_t firstColumnOfEachRow_ = 0;
  uint64_t rowBits_ = 0;
  std::vector<uint64_t> spelled_;
  // For each level, its candidates' indexes among the initial's words and
  // the cells holding their letters, in the layout of the used-cells mask.
  std::array<std::vector<int32_t>, kMaxPuzzleSize> index_;
  std::array<std::vector<uint64_t>, kMaxPuzzleSize> cells_;
  std::array<int32_t, kMaxPuzzleSize> chosen_{};
  std::array<int32_t, kMaxPuzzleSize> first_{};  // the first block's choices
  int found_ = 0;
};

}  // namespace vantrel
