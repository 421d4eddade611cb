#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "puzzle_level.h"
#include "word_counts.h"

namespace vantrel {

// How hard a puzzle is for a person: log2 of its candidate count (the words
// they must sort through) minus the mean Zipf value of its answer words (how
// common they are; a word the corpus lacks counts 0). Higher is harder.
// `words` may be in either case.
double Hardness(int32_t candidates, const std::vector<std::string>& words,
                const WordCounts& counts);

// Where the levels start at one size: a third each of the puzzles that
// PuzzleMaker draws from the bundled answers, as measured on 10,000 of them
// (bench/level_bands.cc prints these figures).
struct LevelBands {
  size_t size;
  double mediumFrom;  // hardness below this is easy
  double hardFrom;    // and from this on hard
};

// The bands of `size`, or nullopt for a size without them.
std::optional<LevelBands> BandsOf(size_t size);

// The level of a puzzle of `size` with `hardness`; nullopt for a size
// without bands.
std::optional<PuzzleLevel> LevelOf(size_t size, double hardness);

}  // namespace vantrel
