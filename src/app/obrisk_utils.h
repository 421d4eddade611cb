#pragma once

#include <QRect>

#include "string_grid.h"

class QObject;

namespace vantrel {

// For a draw-cell signal of a TStringGrid: repaints a selected cell the way
// an unselected one looks (the grid's font, font colour and background, the
// text 2 pixels in from the corner, clipped to `Rect`) and returns true.
// Returns false, painting nothing, when `Sender` is not a TStringGrid, when
// `State` lacks gdSelected, or outside the grid's painting.
bool DrawSelectedCellPlain(QObject* Sender, int ACol, int ARow, QRect Rect, TGridDrawState State);

}  // namespace vantrel
