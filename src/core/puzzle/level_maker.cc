#include "level_maker.h"

#include "puzzle_grade.h"

namespace vantrel {

std::optional<GradedPuzzle> MakeGraded(PuzzleMaker& maker, const WordCounts& counts) {
  std::optional<MadePuzzle> made = maker.Make();
  if (!made) return std::nullopt;
  GradedPuzzle graded{*made, 0, std::nullopt};
  graded.hardness = Hardness(
      made->candidates, std::vector<std::string>(made->answer.begin(), made->answer.end()), counts);
  graded.level = LevelOf(made->rows.size(), graded.hardness);
  return graded;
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

}  // namespace vantrel
