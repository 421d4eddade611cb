/*
 * Copies a stored puzzle record into what a sheet shows, searching for solutions where the
 * record's own words do not settle them.
 */
#include "sheet_record.h"

#include "sheet_solutions.h"

namespace vantrel {

SheetPuzzle SheetPuzzleOf(const PuzzleRecord& record, const std::function<TDic&()>& dictionary) {
  SheetPuzzle puzzle;
  puzzle.title = record.title;
  puzzle.rows = record.rows;
  puzzle.clue = record.clue;
  if (record.level) puzzle.level = LevelName(*record.level);
  if (record.seed) puzzle.seed = std::to_string(*record.seed);
  // A record without a solution count does not count as several, so its words stand without a
  // search.
  const bool several = record.solutions && *record.solutions > 1;
  if (record.words.empty() || several) puzzle.solutions = AllSolutions(record.rows, dictionary());
  if (puzzle.solutions.empty() && !record.words.empty()) puzzle.solutions = {record.words};
  return puzzle;
}

}  // namespace vantrel
