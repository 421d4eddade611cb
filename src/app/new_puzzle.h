#pragma once

#include <optional>

#include "dic.h"
#include "puzzle.h"

namespace vantrel {

// A puzzle with one solution from the puzzle maker, over `dic` and the
// bundled answer words beside the program (dic.ProgramDir + "answers.txt"),
// with a random seed. When the maker finds none, says so in a message box
// and returns nullopt. Selects the range of `dic` anew; throws FileError
// when the answer words cannot be read.
std::optional<tgrid> MakeNewPuzzle(TDic& dic);

}  // namespace vantrel
