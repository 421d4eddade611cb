#include "draw_check.h"

#include <algorithm>
#include <bit>

#include "check.h"

namespace vantrel {

DrawVerdict DrawChecker::Check(const DrawnRows& drawn) {
  size_ = drawn.size;
  VANTREL_ASSERT(size_ == words_.Size());
  const auto n = static_cast<size_t>(size_);
  // The used cells of rows 2 to N as one mask, N bits a row, as the solver's
  // search keeps them: bit N * (row - 2) + (column - 1).
  firstColumnOfEachRow_ = 0;
  for (size_t row = 0; row + 1 < n; ++row) firstColumnOfEachRow_ |= uint64_t{1} << (row * n);
  rowBits_ = (uint64_t{1} << n) - 1;
  // cellsOf[p][c]: the cells of row p + 1 that hold the capital 'A' + c.
  uint64_t cellsOf[kMaxPuzzleSize][26] = {};
  WordsByInitial::RowLetters letters{};
  for (size_t p = 1; p < n; ++p) {
    for (size_t column = 0; column < n; ++column) {
      const int c = drawn.rows[p][column] - 'A';
      cellsOf[p][c] |= uint64_t{1} << ((p - 1) * n + column);
      letters[p] |= uint32_t{1} << c;
    }
  }

  DrawVerdict verdict;
  for (size_t level = 0; level < n; ++level) {
    const char initial = static_cast<char>(drawn.rows[0][level] - 'A' + 'a');
    words_.Spelled(initial, letters, spelled_);
    index_[level].clear();
    cells_[level].clear();
    for (size_t w = 0; w < spelled_.size(); ++w) {
      for (uint64_t bits = spelled_[w]; bits != 0; bits &= bits - 1) {
        const auto index =
            static_cast<int32_t>(w * 64 + static_cast<size_t>(std::countr_zero(bits)));
        const std::string_view word = words_.Word(initial, index);
        uint64_t cells = 0;
        for (size_t p = 1; p < n; ++p) cells |= cellsOf[p][word[p] - 'a'];
        index_[level].push_back(index);
        cells_[level].push_back(cells);
      }
    }
    // For each cell, the set of the level's candidates whose letter for its
    // row the cell holds.
    const size_t setWords = (cells_[level].size() + 63) / 64;
    byCell_[level].assign((n - 1) * n * setWords, 0);
    for (size_t k = 0; k < cells_[level].size(); ++k) {
      for (uint64_t cells = cells_[level][k]; cells != 0; cells &= cells - 1) {
        const auto cell = static_cast<size_t>(std::countr_zero(cells));
        byCell_[level][cell * setWords + k / 64] |= uint64_t{1} << (k % 64);
      }
    }
    verdict.candidates += static_cast<int32_t>(index_[level].size());
  }

  // Which blocks exist does not depend on the order the levels are tried
  // in, and one block is the same block in any order: the levels with the
  // fewest candidates go first, where they cut the most.
  for (size_t level = 0; level < n; ++level) order_[level] = static_cast<int>(level);
  std::stable_sort(order_.begin(), order_.begin() + size_, [&](int a, int b) {
    return cells_[static_cast<size_t>(a)].size() < cells_[static_cast<size_t>(b)].size();
  });
  found_ = 0;
  dead_.Clear();
  Search(0, 0);
  verdict.oneSolution = found_ == 1;
  if (verdict.oneSolution) verdict.answer = first_;
  return verdict;
}

void DrawChecker::Search(int depth, uint64_t used) {
  if (depth == size_) {
    if (++found_ == 1) first_ = chosen_;
    return;
  }
  // What can follow depends only on the levels done and the used cells: a
  // state that led to no block once leads to none again.
  const uint64_t state = used | uint64_t{static_cast<unsigned>(depth)} << kLevelShift;
  if (depth > 0 && dead_.Holds(state)) return;
  const int before = found_;
  const auto at = static_cast<size_t>(order_[static_cast<size_t>(depth)]);
  const size_t setWords = (cells_[at].size() + 63) / 64;
  const uint64_t* const byCell = byCell_[at].data();
  for (size_t w = 0; w < setWords && found_ < 2; ++w) {
    // The candidates with an unused cell for their letter in every row: in
    // each row the union of the sets of its free cells, across the rows the
    // intersection.
    uint64_t accepted = ~uint64_t{0};
    for (int row = 0; row < size_ - 1 && accepted != 0; ++row) {
      uint64_t inRow = 0;
      for (uint64_t free = ~used >> (row * size_) & rowBits_; free != 0; free &= free - 1) {
        const auto cell = static_cast<size_t>(row * size_ + std::countr_zero(free));
        inRow |= byCell[cell * setWords + w];
      }
      accepted &= inRow;
    }
    for (; accepted != 0 && found_ < 2; accepted &= accepted - 1) {
      const size_t k = w * 64 + static_cast<size_t>(std::countr_zero(accepted));
      // Each row's group of `free` is non-zero, so subtracting 1 from every
      // group borrows within the group only: this keeps its lowest column.
      const uint64_t free = cells_[at][k] & ~used;
      const uint64_t taken = free & ~(free - firstColumnOfEachRow_);
      chosen_[at] = index_[at][k];
      Search(depth + 1, used | taken);
    }
  }
  if (depth > 0 && found_ == before) dead_.Add(state);
}

}  // namespace vantrel
