#include "solver.h"

#include <cassert>

#include "candidate_scan.h"
#include "prompts.h"
#include "solution_search.h"

namespace vantrel {

void SelectPuzzleWords(TDic& dic, int size) {
  const auto length = static_cast<uint8_t>(size);
  dic.SelectRange('a', length, 'z', length);
}

void SolverView::AddSolutionBlock(const TSolutionWords& words) {
  AddSolutionLine("");
  AddSolutionLine("Solution!");
  for (const std::string& chosen : words) AddSolutionLine(chosen);
}

void SolverView::AddSolutionBlocks(const SolutionBlocks& blocks) {
  TSolutionWords words(blocks.size);
  for (size_t b = 0; b < blocks.count; ++b) {
    for (int n = 0; n < blocks.size; ++n) {
      const std::string_view line = blocks.Line(blocks.chosen[b * blocks.size + n]);
      words[n].assign(line.data(), line.size() - 1);
    }
    AddSolutionBlock(words);
  }
}

void TPuzzleSolver::Reset() {
  Grid = puzzle_;
  Candidates.Clear();
}

void TPuzzleSolver::SetPuzzle(const tgrid& puzzle) {
  assert(IsPuzzleSize(puzzle.Size()));
  puzzle_ = puzzle;
  // One chosen word for each level of the new size.
  if (SolutionWords.Size() != puzzle.Size()) SolutionWords = TSolutionWords(puzzle.Size());
  Reset();
}

void TPuzzleSolver::FindPossibleWords(TDic& dic, SolverView& view) {
  Grid = puzzle_;
  Candidates.Clear();
  view.ClearPossibleWords();
  view.SetCursor(crHourGlass);
  const size_t size = Grid.size();

  // Builds every choice of one cell per row after the top row's, the column
  // of each row changing faster than the one above; `word` grows and shrinks
  // in place.
  auto ExtendWord = [&](auto& self, std::string& word) -> void {
    if (word.size() == size) {
      int32_t index;
      if (dic.IsWord(word) && !Candidates.Find(word, index)) Candidates.Add(word);
      return;
    }
    const size_t row = word.size();
    for (size_t column = 0; column < size; ++column) {
      word.push_back(Grid[row][column]);
      self(self, word);
      word.erase(row, 1);
    }
  };
  // Each initial's words come from one decode of its entries where that
  // answers as the lookups would, else from a lookup of each string.
  // The lookups would end with the last string, which leaves the cursor;
  // the scan of its initial finds where.
  std::string last;
  for (size_t row = 0; row < size; ++row) last += Grid[row][size - 1];
  LookupStop lastStop;
  lastStop.word = last;
  std::string scanned;
  bool lastScanned = false;
  for (size_t column = 0; column < size; ++column) {
    const char initial = Grid[0][column];
    lastScanned = scanned.find(initial) != std::string::npos ||
                  ScanForCandidates(dic, Grid, initial, Candidates, &lastStop);
    if (lastScanned) {
      scanned += initial;
      continue;
    }
    std::string word(1, initial);
    ExtendWord(ExtendWord, word);
  }
  if (lastScanned) {
    dic.PlaceCursorAsLookup(last, lastStop.position, std::move(lastStop.previous),
                            std::move(lastStop.current));
  }

  view.SetCursor(crDefault);
  view.ClearPossibleWords();
  for (int32_t i = 0; i < Candidates.Count(); ++i) view.AddPossibleWord(Candidates[i]);
  view.ShowMessage("The \"Possible words\" list has " + std::to_string(Candidates.Count()) +
                   " words");
  view.EnableSearch();
}

void TPuzzleSolver::SearchForSolutions(SolverView& view) {
  view.ClearSolutions();
  ListSolutionBlocks(Grid, Candidates, SolutionWords, view);
}

void TPuzzleSolver::ForEachSolution(const std::function<bool(const TSolutionWords&)>& found,
                                    const SearchStop* stop) {
  ListSolutions(Grid, Candidates, SolutionWords, found, stop);
}

}  // namespace vantrel
