#include "window_sheet.h"

#include "prompts.h"
#include "sheet_solutions.h"
#include "sheet_title.h"

namespace vantrel {

SheetPuzzle WindowSheetPuzzle(const tgrid& rows, TDic& dic) {
  SheetPuzzle puzzle;
  puzzle.title = SheetTitle("", "", 1, 1);
  puzzle.rows.assign(rows.begin(), rows.end());
  CurrentPrompts().SetCursor(crHourGlass);
  puzzle.solutions = AllSolutions(puzzle.rows, dic);
  CurrentPrompts().SetCursor(crDefault);
  return puzzle;
}

}  // namespace vantrel
