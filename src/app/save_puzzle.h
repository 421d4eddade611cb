#pragma once

#include "puzzle_record.h"

class QWidget;

namespace vantrel {

// Asks for a collection file, new or existing, in a file dialog titled "Save
// puzzle" and appends `record` to it. False when the dialog is cancelled.
// Throws FileError when the file cannot be written.
bool SavePuzzle(QWidget* parent, const PuzzleRecord& record);

}  // namespace vantrel
