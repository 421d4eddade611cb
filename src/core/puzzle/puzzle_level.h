#pragma once

#include <optional>
#include <string_view>

namespace vantrel {

// How hard a puzzle is for a person, from the candidate words they must sort
// through and how common its answer words are.
enum class PuzzleLevel { kEasy, kMedium, kHard };

// "easy", "medium" or "hard".
const char* LevelName(PuzzleLevel level);

// The level that `name` names, as LevelName spells it, else nullopt.
std::optional<PuzzleLevel> ParseLevel(std::string_view name);

}  // namespace vantrel
