#include "draw_check.h"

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
    verdict.candidates += static_cast<int32_t>(index_[level].size());
  }

  found_ = 0;
  Search(0, 0);
  verdict.oneSolution = found_ == 1;
  if (verdict.oneSolution) verdict.answer = first_;
  return verdict;
}

void DrawChecker::Search(int level, uint64_t used) {
  if (level == size_) {
    if (++found_ == 1) first_ = chosen_;
    return;
  }
  const std::vector<uint64_t>& cells = cells_[static_cast<size_t>(level)];
  for (size_t k = 0; k < cells.size() && found_ < 2; ++k) {
    // Accepted when every row has an unused cell holding its letter.
    const uint64_t free = cells[k] & ~used;
    bool everyRow = true;
    for (int row = 0; row < size_ - 1 && everyRow; ++row) {
      everyRow = (free >> (row * size_) & rowBits_) != 0;
    }
    if (!everyRow) continue;
    // Each row's group of `free` is non-zero, so subtracting 1 from every
    // group borrows within the group only: this keeps its lowest column.
    const uint64_t taken = free & ~(free - firstColumnOfEachRow_);
    chosen_[static_cast<size_t>(level)] = index_[static_cast<size_t>(level)][k];
    Search(level + 1, used | taken);
  }
}

}  // namespace vantrel
