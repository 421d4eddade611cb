#pragma once

#include <cstddef>
#include <optional>
#include <vector>

#include "puzzle_level.h"
#include "puzzle_maker.h"
#include "word_counts.h"
#include "worker_pool.h"

namespace vantrel {

// A puzzle made by `maker` and graded with `counts`.
struct GradedPuzzle {
  MadePuzzle puzzle;
  double hardness = 0;
  std::optional<PuzzleLevel> level;  // none at a size without bands
};

// The next puzzle of `maker`, graded.
std::optional<GradedPuzzle> MakeGraded(PuzzleMaker& maker, const WordCounts& counts);

// The next puzzle of `maker` at `level`: puzzles of other levels are passed
// over, kMaxLevelTries of them at most, after which (or when the maker runs
// dry) nullopt.
inline constexpr int kMaxLevelTries = 300;
std::optional<GradedPuzzle> MakeAtLevel(PuzzleMaker& maker, const WordCounts& counts,
                                        PuzzleLevel level);

// The puzzles that `count` calls of MakeGraded, or of MakeAtLevel with
// `level`, would give, in order, their draws checked on the threads of
// `pool`; where a call would give nullopt, the ones before it.
std::vector<GradedPuzzle> MakeGradedPuzzles(PuzzleMaker& maker, const WordCounts& counts,
                                            std::optional<PuzzleLevel> level, size_t count,
                                            WorkerPool& pool);

}  // namespace vantrel
