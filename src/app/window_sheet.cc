#include "window_sheet.h"

#include "prompts.h"
#include "sheet_record.h"
#include "sheet_title.h"

namespace vantrel {

SheetPuzzle WindowSheetPuzzle(const PuzzleRecord& shown, TDic& dic) {
  // Words that no search checked (those the built-in puzzle came with, say)
  // may be one of several solutions: the search then gives them all.
  PuzzleRecord record = shown;
  if (!record.solutions) record.words.clear();
  CurrentPrompts().SetCursor(crHourGlass);
  SheetPuzzle puzzle = SheetPuzzleOf(record, [&]() -> TDic& { return dic; });
  CurrentPrompts().SetCursor(crDefault);
  puzzle.title = SheetTitle("", shown.title, 1, 1);
  return puzzle;
}

}  // namespace vantrel
