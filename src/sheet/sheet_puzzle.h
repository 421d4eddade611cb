#pragma once

#include <string>
#include <vector>

namespace vantrel {

// What a sheet shows of one puzzle. The rows are N strings of N capitals
// (N from 3 to 8), the top row first. Each solution holds N words in capitals,
// the first solution being the puzzle's answer; none when the answer is not
// known. The other fields are shown only when they are not empty.
struct SheetPuzzle {
  std::string title;
  std::vector<std::string> rows;
  std::vector<std::vector<std::string>> solutions;
  std::string clue;
  std::string level;
  std::string seed;

  int Size() const { return static_cast<int>(rows.size()); }
};

}  // namespace vantrel
