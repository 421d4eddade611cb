#pragma once

#include <optional>
#include <string>

#include "dic.h"
#include "puzzle.h"
#include "puzzle_maker.h"

namespace vantrel {

// The puzzles of "New puzzle": from the puzzle maker over the window's
// dictionary and the bundled answer words of the puzzle's size beside the
// program ("answers.txt" for 5, else "answers-N.txt"), with a random seed.
// The maker and its answer words are kept from click to click, so that a
// click only draws; they are made again for another size, after
// DictionaryChanged, and after a click that made no puzzle, since the answer
// words may have been mended since.
class NewPuzzleMaker {
 public:
  // A puzzle of `size` with one solution. When the maker finds none, says so
  // in a message box and returns nullopt. The range of `dic` is as it was;
  // throws FileError when the answer words cannot be read.
  std::optional<tgrid> Make(TDic& dic, int size = kDefaultPuzzleSize);

  // The dictionary was opened again: the next click makes a new maker.
  void DictionaryChanged() { maker_.reset(); }

 private:
  std::optional<PuzzleMaker> maker_;
  int size_ = 0;
  std::string answerFile_;
};

}  // namespace vantrel
