#pragma once

#include "sheet_puzzle.h"

class QWidget;

namespace vantrel {

// Asks, in Qt's save dialog titled "Export sheet", for a file name, and
// writes the sheet of `puzzle` there as its extension says: a PDF of the
// puzzle and its key, or an SVG or PNG a page (NAME-1.svg, NAME-2.svg), on
// the locale's paper, through the one file writer. A name with another
// extension gets that of the chosen filter. Cancel writes nothing. Throws
// FileError.
void ExportSheet(QWidget* parent, const SheetPuzzle& puzzle);

}  // namespace vantrel
