/*
 * Assigns grid cells to words greedily, word by word and row by row.
 */
#include "key_cells.h"

namespace vantrel {

std::vector<std::vector<int>> KeyCells(const std::vector<std::string>& rows,
                                       const std::vector<std::string>& words) {
  std::vector<std::vector<int>> cells;
  for (const std::string& row : rows) cells.emplace_back(row.size(), 0);
  for (size_t word = 0; word < words.size(); ++word) {
    for (size_t row = 0; row < rows.size() && row < words[word].size(); ++row) {
      for (size_t col = 0; col < rows[row].size(); ++col) {
        // A cell still at 0 is free: in a row "AAB", two words needing A get columns 0 and 1.
        if (cells[row][col] == 0 && rows[row][col] == words[word][row]) {
          cells[row][col] = static_cast<int>(word + 1);
          break;
        }
      }
    }
  }
  return cells;
}

}  // namespace vantrel
