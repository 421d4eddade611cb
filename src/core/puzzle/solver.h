#pragma once

#include <functional>
#include <string>

#include "dic.h"
#include "puzzle.h"
#include "search_stop.h"
#include "solution_blocks.h"
#include "sorted_string_list.h"

namespace vantrel {

// Selects on `dic` the words of a puzzle of `size`: every initial, `size`
// letters long.
void SelectPuzzleWords(TDic& dic, int size);

// The solver's effects on the window. The window binds them to its widgets;
// tests record them in order.
class SolverView : public SolutionBlockSink {
 public:
  virtual ~SolverView() = default;

  virtual void ClearPossibleWords() = 0;                      // Memo2 emptied
  virtual void AddPossibleWord(const std::string& word) = 0;  // one line added to Memo2
  virtual void ShowMessage(const std::string& text) = 0;      // plain box; returns when closed
  virtual void SetCursor(int shape) = 0;                      // the application-wide cursor
  virtual void EnableSearch() = 0;                            // SearchBtn enabled
  virtual void ClearSolutions() = 0;                          // Memo1 emptied
  virtual void AddSolutionLine(const std::string& line) = 0;  // one line added to Memo1

  // One solution block added to Memo1: an empty line, "Solution!" and the
  // puzzle's N words, each as AddSolutionLine. A view that can take the seven
  // lines faster at once overrides this with the same effect.
  virtual void AddSolutionBlock(const TSolutionWords& words);

  // The blocks of a search, many at a time: AddSolutionBlock of each one's
  // words in turn. A view that can print the candidates' lines faster
  // overrides this with the same effect.
  void AddSolutionBlocks(const SolutionBlocks& blocks) override;
};

// A view whose effects go nowhere, for callers that want only the candidates
// or the blocks.
class SilentSolverView : public SolverView {
 public:
  void ClearPossibleWords() override {}
  void AddPossibleWord(const std::string&) override {}
  void ShowMessage(const std::string&) override {}
  void SetCursor(int) override {}
  void EnableSearch() override {}
  void ClearSolutions() override {}
  void AddSolutionLine(const std::string&) override {}
};

// The puzzle, the working grid, the chosen words and the candidate list, with
// the two operations of the window's buttons.
class TPuzzleSolver {
 public:
  // `puzzle` must hold N rows of N capitals A to Z, N from 3 to 8.
  explicit TPuzzleSolver(const tgrid& puzzle = PuzzleRows)
      : Grid(puzzle), SolutionWords(puzzle.Size()), puzzle_(puzzle) {}

  // Copies the puzzle into Grid and empties Candidates.
  void Reset();

  // Makes `puzzle` (N rows of N capitals A to Z, N from 3 to 8) the puzzle,
  // then Reset(). SolutionWords becomes N empty strings when N changes.
  void SetPuzzle(const tgrid& puzzle);
  const tgrid& Puzzle() const { return puzzle_; }
  int Size() const { return puzzle_.Size(); }

  // Finds every string of N letters that takes one letter from each row of
  // the puzzle, top row first, and keeps those that `dic` holds in
  // Candidates. Shows the words and their count on `view` and enables the
  // search.
  void FindPossibleWords(TDic& dic, SolverView& view);

  // Appends to `view`, in the order found and many at a time as the search
  // goes, every set of N candidates that together use each cell of Grid
  // once, one for each letter of the top row. Grid is the same afterwards.
  void SearchForSolutions(SolverView& view);

  // Calls `found` with the N words of each block that SearchForSolutions
  // lists, in the same order, and stops early once `found` returns false or
  // soon after `stop` (when given) is requested. Entry n of SolutionWords is
  // left as the candidate that level n accepted last (the last block after
  // `found` stopped it); Grid is the same.
  void ForEachSolution(const std::function<bool(const TSolutionWords&)>& found,
                       const SearchStop* stop = nullptr);

  tgrid Grid;
  TSolutionWords SolutionWords;
  SortedStringList Candidates;

 private:
  tgrid puzzle_;
};

}  // namespace vantrel
