#pragma once

#include "string_grid.h"

namespace vantrel {

// Makes `grid` show a puzzle of `size` (3 to 8) in the box it has: up to
// 5 x 5 cells of 48 pixels with the font of `fontPixels`, the cells in the
// centre of the box; above that, the largest cells that fit the box and the
// font shrunk with them, so that nothing around the grid moves.
void FitGridToSize(TStringGrid& grid, int size, int fontPixels);

}  // namespace vantrel
