/*
 * Finds the dictionary words that can be read down a 5 x 5 grid, one letter from each row, and
 * then the sets of them that solve the puzzle. SetPuzzle stores the puzzle and empties Candidates,
 * FindPossibleWords fills Candidates, and both solution methods search with what it left there, so
 * it has to run first.
 */
#include "solver.h"

#include "prompts.h"
#include "solution_search.h"

namespace vantrel {
namespace {

constexpr int kRows = 5;
constexpr int kColumns = 5;

}  // namespace

void SolverView::AddSolutionBlock(const TSolutionWords& words) {
  AddSolutionLine("");
  AddSolutionLine("Solution!");
  for (const std::string& chosen : words) AddSolutionLine(chosen);
}

void TPuzzleSolver::Reset() {
  Grid = puzzle_;
  Candidates.Clear();
}

void TPuzzleSolver::SetPuzzle(const tgrid& puzzle) {
  puzzle_ = puzzle;
  Reset();
}

void TPuzzleSolver::FindPossibleWords(TDic& dic, SolverView& view) {
  Grid = puzzle_;
  Candidates.Clear();
  view.ClearPossibleWords();
  view.SetCursor(crHourGlass);

  // Builds every choice of one cell per row, the top row's column changing
  // slowest; `word` grows and shrinks in place.
  auto ExtendWord = [&](auto& self, std::string& word) -> void {
    if (word.size() == kRows) {
      int32_t index;
      // Reached 5^5 = 3125 times. A row with a repeated letter spells the same word more than
      // once, and the Find test keeps the list free of duplicates.
      if (dic.IsWord(word) && !Candidates.Find(word, index)) Candidates.Add(word);
      return;
    }
    const size_t row = word.size();
    for (int column = 0; column < kColumns; ++column) {
      word.push_back(Grid[row][column]);
      self(self, word);
      // The deeper calls have removed their own letters, so this takes off the one pushed above.
      word.erase(row, 1);
    }
  };
  std::string word;
  ExtendWord(ExtendWord, word);

  view.SetCursor(crDefault);
  view.ClearPossibleWords();
  for (int32_t i = 0; i < Candidates.Count(); ++i) view.AddPossibleWord(Candidates[i]);
  view.ShowMessage("The \"Possible words\" list has " + std::to_string(Candidates.Count()) +
                   " words");
  view.EnableSearch();
}

void TPuzzleSolver::SearchForSolutions(SolverView& view) {
  view.ClearSolutions();
  ForEachSolution([&](const TSolutionWords& words) {
    view.AddSolutionBlock(words);
    return true;
  });
}

void TPuzzleSolver::ForEachSolution(const std::function<bool(const TSolutionWords&)>& found) {
  ListSolutions(Grid, Candidates, SolutionWords, found);
}

}  // namespace vantrel
