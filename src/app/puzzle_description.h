#pragma once

#include <string>

#include "puzzle_record.h"

namespace vantrel {

// The built-in puzzle as a record: its rows, its themed answer and the clue
// that came with it.
PuzzleRecord BuiltInRecord();

// The rules paragraph of the instructions for a puzzle of `size` rows,
// broken into lines that fit the instructions memo. At size 5 it is the first
// paragraph of kInstructions.
std::string RulesParagraph(size_t size);

// The text of the instructions memo for `record`: kInstructions for the
// built-in puzzle; for any other, its title when it has one, the rules
// paragraph, its own clue when it has one, and what Vantrel found when it
// made or checked it: its solution count, level and candidate count.
// `place`, when not empty, ends the text ("Puzzle 2 of 7 in NAME.").
std::string PuzzleDescription(const PuzzleRecord& record, bool builtIn,
                              const std::string& place = "");

}  // namespace vantrel
