#pragma once

#include <optional>
#include <string>

#include "dic.h"
#include "puzzle.h"
#include "puzzle_level.h"
#include "puzzle_maker.h"
#include "puzzle_record.h"
#include "word_counts.h"

namespace vantrel {

// The puzzles of "New puzzle": from the puzzle maker over the window's
// dictionary and the bundled answer words of the puzzle's size beside the
// program ("answers.txt" for 5, else "answers-N.txt"; the hard level adds
// "answers-scowl50.txt") less the words of profane.txt, each from a random
// seed of its own. The maker, its answer words and the word counts are kept
// from click to click, so that a click only draws; the maker is made again
// for another size or answer list, after DictionaryChanged, and after a
// click that made no puzzle, since the answer words may have been mended
// since.
class NewPuzzleMaker {
 public:
  // A puzzle of `size` with one solution, at `level` when one is given: its
  // rows, answer, candidate count, level and seed, the puzzle that a maker
  // new with that seed makes first. When the maker finds none, says so in a
  // message box and returns nullopt. The range of `dic` is as it was; throws
  // FileError when the bundled files cannot be read.
  std::optional<PuzzleRecord> Make(TDic& dic, int size, std::optional<PuzzleLevel> level);

  // The dictionary was opened again: the next click makes a new maker.
  void DictionaryChanged() { maker_.reset(); }

 private:
  std::optional<PuzzleMaker> maker_;
  int size_ = 0;
  bool widerAnswers_ = false;  // the hard level's answer words
  std::string answerFile_;
  std::optional<WordCounts> counts_;
};

}  // namespace vantrel
