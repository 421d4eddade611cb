#include "grid_size.h"

#include <algorithm>

namespace vantrel {

void FitGridToSize(TStringGrid& grid, int size, int fontPixels) {
  // N cells and the N - 1 lines between them must fit inside the edge.
  const int pitch = (grid.contentsRect().width() + TStringGrid::GridLineWidth) / size;
  const int cell = std::min(TStringGrid::DefaultColWidth, pitch - TStringGrid::GridLineWidth);
  const int pixels = fontPixels * cell / TStringGrid::DefaultColWidth;
  if (grid.font().pixelSize() != pixels) {
    QFont font = grid.font();
    font.setPixelSize(pixels);
    grid.setFont(font);
  }
  grid.SetGridSize(size, cell);
}

}  // namespace vantrel
