#pragma once

#include "sheet_options.h"
#include "sheet_puzzle.h"

class QWidget;

namespace vantrel {

// Opens Qt's print preview of the sheet of `puzzle`, its key a second page
// when it has a solution, on the locale's paper; the dialog prints it. The
// sheet is laid out again for the paper chosen there.
void PrintSheet(QWidget* parent, const SheetPuzzle& puzzle);

// The sheet's options for one puzzle on `paper`: its key only when it has a
// solution.
SheetOptions WindowSheetOptions(const SheetPuzzle& puzzle, Paper paper);

}  // namespace vantrel
