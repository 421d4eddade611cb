#pragma once

#include <cassert>
#include <initializer_list>
#include <string>
#include <vector>

namespace vantrel {

// A puzzle is N rows of N capitals, N from kMinPuzzleSize to kMaxPuzzleSize;
// a solution is N words of N letters, each taking one letter from each row,
// top row first, together using every cell once. The largest puzzle's cells
// fit one 64-bit mask.
inline constexpr int kMinPuzzleSize = 3;
inline constexpr int kMaxPuzzleSize = 8;
inline constexpr int kDefaultPuzzleSize = 5;

constexpr bool IsPuzzleSize(int size) { return size >= kMinPuzzleSize && size <= kMaxPuzzleSize; }

// A list of strings, one for each row of a puzzle or each level of the
// search; a default one holds kDefaultPuzzleSize empty strings.
class PuzzleLines {
 public:
  using value_type = std::string;
  using iterator = std::vector<std::string>::iterator;
  using const_iterator = std::vector<std::string>::const_iterator;

  PuzzleLines() : lines_(kDefaultPuzzleSize) {}
  explicit PuzzleLines(int size) : lines_(static_cast<size_t>(size)) {}
  PuzzleLines(std::initializer_list<std::string> lines) : lines_(lines) {}

  size_t size() const { return lines_.size(); }
  // The number of lines as the puzzle's size.
  int Size() const { return static_cast<int>(lines_.size()); }

  std::string& operator[](size_t i) {
    assert(i < lines_.size());
    return lines_[i];
  }
  const std::string& operator[](size_t i) const {
    assert(i < lines_.size());
    return lines_[i];
  }

  iterator begin() { return lines_.begin(); }
  iterator end() { return lines_.end(); }
  const_iterator begin() const { return lines_.begin(); }
  const_iterator end() const { return lines_.end(); }

  bool operator==(const PuzzleLines&) const = default;

 private:
  std::vector<std::string> lines_;
};

// A puzzle grid: N rows, the top row first, each of N capitals. Element i,
// character j is the cell in row i + 1, column j + 1. The search marks a
// used cell in a working grid with a blank.
using tgrid = PuzzleLines;

// The words chosen by the search, one per level, level 1 first.
using TSolutionWords = PuzzleLines;

inline const tgrid PuzzleRows = {"ABGTW", "UARLP", "APTLA", "SIILC", "PESHN"};

}  // namespace vantrel
