/*
 * Turns levels into names and back, with parsing built on the naming so that the two cannot
 * disagree.
 */
#include "puzzle_level.h"

namespace vantrel {

const char* LevelName(PuzzleLevel level) {
  switch (level) {
    case PuzzleLevel::kEasy:
      return "easy";
    case PuzzleLevel::kMedium:
      return "medium";
    case PuzzleLevel::kHard:
      return "hard";
  }
  return "";
}

std::optional<PuzzleLevel> ParseLevel(std::string_view name) {
  for (PuzzleLevel level : {PuzzleLevel::kEasy, PuzzleLevel::kMedium, PuzzleLevel::kHard}) {
    // The match is exact, case included: "Easy" gives nullopt.
    if (name == LevelName(level)) return level;
  }
  return std::nullopt;
}

}  // namespace vantrel
