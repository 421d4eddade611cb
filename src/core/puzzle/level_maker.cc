#include "level_maker.h"

#include <algorithm>

#include "puzzle_grade.h"

namespace vantrel {

namespace {

void Grade(GradedPuzzle& graded, const WordCounts& counts) {
  const MadePuzzle& puzzle = graded.puzzle;
  graded.hardness =
      Hardness(puzzle.candidates,
               std::vector<std::string>(puzzle.answer.begin(), puzzle.answer.end()), counts);
  graded.level = LevelOf(puzzle.rows.size(), graded.hardness);
}

GradedPuzzle Graded(MadePuzzle made, const WordCounts& counts) {
  GradedPuzzle graded{std::move(made), 0, std::nullopt};
  Grade(graded, counts);
  return graded;
}

// The puzzles of `made`, graded in order, the work shared among the threads
// of `pool` in runs of neighbouring puzzles: grading looks up each answer
// word's count, which on many puzzles takes longer than handing them over.
std::vector<GradedPuzzle> GradedAll(std::vector<MadePuzzle> made, const WordCounts& counts,
                                    WorkerPool& pool) {
  constexpr size_t kLeastPerThread = 64;
  // Moved in here, not into default puzzles, which would allocate their
  // rows on this thread only to free them on another.
  std::vector<GradedPuzzle> graded;
  graded.reserve(made.size());
  for (MadePuzzle& puzzle : made) graded.push_back({std::move(puzzle), 0, std::nullopt});
  const size_t threads = std::clamp<size_t>(graded.size() / kLeastPerThread, 1, pool.Threads());
  const size_t each = (graded.size() + threads - 1) / threads;
  pool.Run(threads, [&](size_t thread) {
    const size_t end = std::min(graded.size(), (thread + 1) * each);
    for (size_t i = thread * each; i < end; ++i) Grade(graded[i], counts);
  });
  return graded;
}

}  // namespace

std::optional<GradedPuzzle> MakeGraded(PuzzleMaker& maker, const WordCounts& counts) {
  std::optional<MadePuzzle> made = maker.Make();
  if (!made) return std::nullopt;
  return Graded(std::move(*made), counts);
}

std::optional<GradedPuzzle> MakeAtLevel(PuzzleMaker& maker, const WordCounts& counts,
                                        PuzzleLevel level) {
  for (int tries = 0; tries < kMaxLevelTries; ++tries) {
    std::optional<GradedPuzzle> graded = MakeGraded(maker, counts);
    if (!graded || !graded->level) return std::nullopt;
    if (*graded->level == level) return graded;
  }
  return std::nullopt;
}

std::vector<GradedPuzzle> MakeGradedPuzzles(PuzzleMaker& maker, const WordCounts& counts,
                                            std::optional<PuzzleLevel> level, size_t count,
                                            WorkerPool& pool) {
  // At any level every puzzle made is kept.
  if (!level) return GradedAll(maker.Make(count, pool), counts, pool);
  std::vector<GradedPuzzle> kept;
  int tries = 0;  // of the puzzle being looked for, as MakeAtLevel counts them
  while (kept.size() < count) {
    // Each puzzle asked for may be kept, so the maker is never asked for
    // one that the calls would not have made.
    const size_t wanted = count - kept.size();
    std::vector<GradedPuzzle> made = GradedAll(maker.Make(wanted, pool), counts, pool);
    for (GradedPuzzle& graded : made) {
      if (!graded.level) return kept;
      if (*graded.level == *level) {
        kept.push_back(std::move(graded));
        tries = 0;
      } else if (++tries == kMaxLevelTries) {
        return kept;
      }
    }
    if (made.size() < wanted) return kept;  // the maker ran dry
  }
  return kept;
}

}  // namespace vantrel
