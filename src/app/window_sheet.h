#pragma once

#include "dic.h"
#include "puzzle_record.h"
#include "sheet_puzzle.h"

namespace vantrel {

// The sheet of the puzzle that the window shows: its title (else "Vantrel
// puzzle 1"), clue, level and seed, and as its key the record's answer when
// Vantrel made or checked it with one solution; else every solution that the
// search finds over `dic` (none when it holds no words, and then the sheet
// has no key), with the hourglass cursor while the search runs.
SheetPuzzle WindowSheetPuzzle(const PuzzleRecord& shown, TDic& dic);

}  // namespace vantrel
