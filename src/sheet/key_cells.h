#pragma once

#include <string>
#include <vector>

namespace vantrel {

// For each cell of `rows` (N rows of N letters), the number (1 to N) of the
// word of `words` that uses it, row by row: element [i][j] is the cell in row
// i + 1, column j + 1. Word k takes, in each row, the first cell not yet taken
// by words 1 to k - 1 that holds its letter for that row, which is the cell
// the search gives it. A cell that no word takes (the words are not a solution
// of the rows) is 0.
std::vector<std::vector<int>> KeyCells(const std::vector<std::string>& rows,
                                       const std::vector<std::string>& words);

}  // namespace vantrel
