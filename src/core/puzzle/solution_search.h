#pragma once

#include <functional>

#include "puzzle.h"
#include "search_stop.h"
#include "solution_blocks.h"
#include "sorted_string_list.h"

namespace vantrel {

// Lists the solution blocks of `grid`, a puzzle of N rows (N from 3 to 8),
// among `candidates`, depth first. Level n (1 to N) tries, in list order, the
// run of candidates that begins at the first one whose initial is exactly row
// 1's n-th letter; a candidate is accepted when each of rows 2 to N has an
// unused cell holding its letter for that row, and then takes the lowest such
// column in each. N accepted words form a block.
//
// Calls `found` with each block as it is found, in that order, and stops once
// `found` returns false; the blocks passed before a stop are the first ones of
// the full list. `words` is the argument passed to `found`. Entry n of `words`
// is the candidate that level n accepted last, so afterwards it holds the
// last candidate level n accepted in the whole search (the last block after
// `found` stopped it), and is left as it was for a level that accepted none.
// `words` must hold N entries. `grid` and `candidates` are only read.
//
// Once `stop` (when given) is requested, from any thread, the search ends
// within a few thousand accepted candidates, without calling `found` again:
// the blocks passed are again the first ones of the full list, and `words`
// holds the candidates that the levels accepted last before the end.
void ListSolutions(const tgrid& grid, const SortedStringList& candidates, TSolutionWords& words,
                   const std::function<bool(const TSolutionWords&)>& found,
                   const SearchStop* stop = nullptr);

// The same full list of blocks, in the same order, handed to `sink` many at
// a time as the indexes of their words among `candidates`; `words` is left
// as after ListSolutions.
void ListSolutionBlocks(const tgrid& grid, const SortedStringList& candidates,
                        TSolutionWords& words, SolutionBlockSink& sink);

}  // namespace vantrel
