#pragma once

#include <array>
#include <string>

namespace vantrel {

// A puzzle grid: five rows, the top row first, each of five capitals. Element
// i, character j is the cell in row i + 1, column j + 1. The search marks a
// used cell in a working grid with a blank.
using tgrid = std::array<std::string, 5>;

// The words chosen by the search, one per level, level 1 first.
using TSolutionWords = std::array<std::string, 5>;

inline const tgrid PuzzleRows = {"ABGTW", "UARLP", "APTLA", "SIILC", "PESHN"};

}  // namespace vantrel
