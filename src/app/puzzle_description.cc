/*
 * Puts together the text shown beside a puzzle: a fixed one for the built-in puzzle, else one
 * built from the parts that the record has. Each optional part after the rules brings its own
 * leading line breaks, so an absent one leaves no gap.
 */
#include "puzzle_description.h"

#include "instructions.h"

namespace vantrel {
namespace {

// Indexed by the number itself; both users check for at most eight before they look here.
const char* const kNumberNames[] = {"zero", "one", "two",   "three", "four",
                                    "five", "six", "seven", "eight"};

// Gives "one solution", "zero solutions" or "12 solutions"; a negative count is written in digits
// too.
std::string Counted(int32_t count, const char* one, const char* many) {
  const std::string number = count >= 0 && count <= 8 ? kNumberNames[count] : std::to_string(count);
  return number + " " + (count == 1 ? one : many);
}

}  // namespace

PuzzleRecord BuiltInRecord() {
  PuzzleRecord record;
  // Each word takes one letter from each row in turn: APPLE is A from ABGTW, P from UARLP, P from
  // APTLA, L from SIILC and E from PESHN.
  record.rows = {"ABGTW", "UARLP", "APTLA", "SIILC", "PESHN"};
  record.words = {"APPLE", "BRAIN", "GLASS", "TULIP", "WATCH"};
  record.clue = "all five words name things that have stems";
  return record;
}

std::string RulesParagraph(size_t size) {
  const std::string n = std::to_string(size);
  const std::string words = size <= 8 ? kNumberNames[size] : n;
  return "The puzzle: take one letter from each row,\n"
         "going from the top row to the bottom row,\n"
         "to form " +
         words + " " + n +
         "-letter words. The next letter\n"
         "may come from any column. The letters are\n"
         "not rearranged, and every letter is used\n"
         "exactly once.";
}

std::string PuzzleDescription(const PuzzleRecord& record, bool builtIn, const std::string& place) {
  if (builtIn) return kInstructions;
  std::string text;
  if (!record.title.empty()) text += record.title + "\n\n";
  text += RulesParagraph(record.Size());
  if (!record.clue.empty()) text += "\n\nThe clue: " + record.clue;
  if (record.solutions) {
    text += "\n\nVantrel found " + Counted(*record.solutions, "solution", "solutions") +
            " over the dictionary it checked this puzzle against.";
  }
  // Level and candidates start with a single line break, so they sit directly under the solution
  // count.
  if (record.level) text += std::string("\nLevel: ") + LevelName(*record.level) + ".";
  if (record.candidates) {
    text += "\nThe rows spell " + std::to_string(*record.candidates) + " words of the dictionary.";
  }
  if (!place.empty()) text += "\n\n" + place;
  return text;
}

}  // namespace vantrel
