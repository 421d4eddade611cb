#pragma once

#include <optional>

#include "dic.h"
#include "puzzle_level.h"
#include "puzzle_record.h"

namespace vantrel {

// A puzzle with one solution from the puzzle maker, over `dic` and the
// bundled answer words beside the program (dic.ProgramDir + "answers.txt")
// less the words of profane.txt, with a random seed, at `level` when one is
// given: its rows, answer, candidate count, level and seed. When the maker
// finds none, says so in a message box and returns nullopt. Selects the range
// of `dic` anew; throws FileError when the bundled files cannot be read.
std::optional<PuzzleRecord> MakeNewPuzzle(TDic& dic, std::optional<PuzzleLevel> level);

}  // namespace vantrel
