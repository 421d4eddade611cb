#pragma once

#include <QPainter>

#include "sheet_layout.h"

namespace vantrel {

// Paints `page` with `painter`, whose device has its origin at the paper's
// top left corner. The device's logical resolution maps points to its units.
void PaintSheetPage(QPainter& painter, const SheetPage& page);

}  // namespace vantrel
