#pragma once

#include "dic.h"
#include "puzzle.h"
#include "sheet_puzzle.h"

namespace vantrel {

// The sheet of the puzzle `rows` that the window shows, titled "Vantrel
// puzzle 1", with every solution that the search finds over `dic` (none when
// it holds no words, and then the sheet has no key), with the hourglass
// cursor while the search runs.
SheetPuzzle WindowSheetPuzzle(const tgrid& rows, TDic& dic);

}  // namespace vantrel
