#pragma once

#include <string>
#include <vector>

#include "sheet_format.h"
#include "sheet_options.h"
#include "sheet_puzzle.h"

namespace vantrel {

struct RenderedSheet {
  std::vector<std::string> files;  // as RenderSheet gives them
  int perPage = 0;                 // as the layout took it
};

// Lays out and paints the sheet of `puzzles` with Qt, on the offscreen
// platform unless QT_QPA_PLATFORM names another, so that no display is
// needed; `title` goes into the files' metadata. Throws what the layout and
// the output throw.
RenderedSheet RenderSheetFiles(const std::vector<SheetPuzzle>& puzzles, const SheetOptions& options,
                               SheetFormat format, const std::string& title);

}  // namespace vantrel
