#pragma once

#include <optional>

#include "dic.h"
#include "puzzle.h"
#include "puzzle_level.h"
#include "puzzle_record.h"

namespace vantrel {

// A puzzle of `size` with one solution from the puzzle maker, over `dic` and
// the bundled answer words of that size beside the program ("answers.txt"
// for 5, else "answers-N.txt"; the hard level adds "answers-scowl50.txt")
// less the words of profane.txt, with a random
// seed, at `level` when one is given: its rows, answer, candidate count,
// level and seed. When the maker finds none, says so in a message box and
// returns nullopt. The range of `dic` is as it was; throws FileError when the
// bundled files cannot be read.
std::optional<PuzzleRecord> MakeNewPuzzle(TDic& dic, int size, std::optional<PuzzleLevel> level);

}  // namespace vantrel
