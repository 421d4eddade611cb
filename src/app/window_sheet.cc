#include "window_sheet.h"

#include "sheet_solutions.h"
#include "sheet_title.h"

namespace vantrel {

SheetPuzzle WindowSheetPuzzle(const tgrid& rows, TDic& dic) {
  SheetPuzzle puzzle;
  puzzle.title = SheetTitle("", "", 1, 1);
  puzzle.rows.assign(rows.begin(), rows.end());
  puzzle.solutions = AllSolutions(puzzle.rows, dic);
  return puzzle;
}

}  // namespace vantrel
