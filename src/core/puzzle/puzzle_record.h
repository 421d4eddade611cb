#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "puzzle.h"
#include "puzzle_level.h"

namespace vantrel {

// The smallest and largest puzzle a record holds: N rows of N letters.
inline constexpr size_t kMinRecordSize = kMinPuzzleSize;
inline constexpr size_t kMaxRecordSize = kMaxPuzzleSize;

// One puzzle as every command, the window and the collection file hold it:
// its rows and whatever else is known about it.
//
// Invariants of a valid record (CheckRecord): `rows` holds N rows of N
// capitals A to Z, N from kMinRecordSize to kMaxRecordSize, the top row
// first; `words` is empty or holds N words of N capitals that together use
// every cell once, word i taking letter r from row r; `clue` and `title` are
// one line of UTF-8 each (IsOneLineText), empty when there is none.
struct PuzzleRecord {
  std::vector<std::string> rows;
  // An answer, in the order given (a made puzzle gives top-row order).
  std::vector<std::string> words;
  // How many candidate words the rows spell, when known.
  std::optional<int32_t> candidates;
  std::string clue;
  std::string title;
  // How many solutions the search found over the dictionary it was checked
  // against, when it was checked.
  std::optional<int32_t> solutions;
  std::optional<PuzzleLevel> level;
  // The seed that the rows were shuffled from, when it was made from one.
  std::optional<uint64_t> seed;

  size_t Size() const { return rows.size(); }
  bool operator==(const PuzzleRecord&) const = default;
};

// Why `record` is not valid as described above, or "" when it is.
std::string CheckRecord(const PuzzleRecord& record);

}  // namespace vantrel
