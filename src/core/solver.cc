#include "solver.h"

#include "prompts.h"

namespace vantrel {
namespace {

constexpr int kRows = 5;
constexpr int kColumns = 5;

}  // namespace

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
      if (dic.IsWord(word) && !Candidates.Find(word, index)) Candidates.Add(word);
      return;
    }
    const size_t row = word.size();
    for (int column = 0; column < kColumns; ++column) {
      word.push_back(Grid[row][column]);
      self(self, word);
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
    view.AddSolutionLine("");
    view.AddSolutionLine("Solution!");
    for (const std::string& chosen : words) view.AddSolutionLine(chosen);
    return true;
  });
}

void TPuzzleSolver::ForEachSolution(const std::function<bool(const TSolutionWords&)>& found) {
  std::string CurrentCandidate;
  bool stopped = false;

  // Level n (1 to 5) tries the candidates that begin with the n-th letter of
  // the top row, marking with a blank the cells each one uses in rows 2 to 5;
  // level 6 reports the five words chosen. `grid` is handed back unchanged.
  auto SolveLevel = [&](auto& self, tgrid& grid, int n) -> void {
    if (n == kRows + 1) {
      stopped = !found(SolutionWords);
      return;
    }
    const tgrid entryCopy = grid;
    const char initial = grid[0][n - 1];
    int32_t i = 0;
    while (i < Candidates.Count() && Candidates[i][0] != initial) ++i;
    for (; !stopped && i < Candidates.Count() && Candidates[i][0] == initial; ++i) {
      CurrentCandidate = Candidates[i];
      grid = entryCopy;
      bool accepted = true;
      for (int row = 1; row < kRows && accepted; ++row) {
        const size_t cell = grid[row].find(CurrentCandidate[row]);
        if (cell == std::string::npos) {
          accepted = false;
        } else {
          grid[row][cell] = ' ';
        }
      }
      if (accepted) {
        SolutionWords[n - 1] = CurrentCandidate;
        self(self, grid, n + 1);
      }
    }
    grid = entryCopy;
  };
  SolveLevel(SolveLevel, Grid, 1);
}

}  // namespace vantrel
