#pragma once

#include <functional>

#include "dic.h"
#include "puzzle_record.h"
#include "sheet_puzzle.h"

namespace vantrel {

// What the sheet shows of `record` (valid). Its answer is the record's words
// when it has them and is not known to have several solutions; otherwise the
// search over `dictionary()` gives every solution (the record's words, when
// it has some, if the search finds none). `dictionary` is called only then.
SheetPuzzle SheetPuzzleOf(const PuzzleRecord& record, const std::function<TDic&()>& dictionary);

}  // namespace vantrel
