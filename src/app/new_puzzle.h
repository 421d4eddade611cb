#pragma once

#include <optional>

#include "dic.h"
#include "puzzle.h"

namespace vantrel {

// A puzzle of `size` with one solution from the puzzle maker, over `dic` and
// the bundled answer words of that size beside the program ("answers.txt"
// for 5, else "answers-N.txt"), with a random seed. When the maker finds
// none, says so in a message box and returns nullopt. The range of `dic` is
// as it was; throws FileError when the answer words cannot be read.
std::optional<tgrid> MakeNewPuzzle(TDic& dic, int size = kDefaultPuzzleSize);

}  // namespace vantrel
