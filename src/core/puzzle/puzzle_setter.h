#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "dic.h"
#include "puzzle_record.h"
#include "word_counts.h"

namespace vantrel {

// What a setter's own words make, from the first fault found in them to the
// puzzle's solutions.
struct SetterVerdict {
  enum class Kind {
    kWrongCount,        // not a word count that a puzzle can have
    kWrongLength,       // `word` is not as long as there are words
    kUnknownWord,       // the dictionary lacks `word`
    kRepeatedInitial,   // `word` starts with the initial of an earlier word
    kOneSolution,       // the puzzle has the setter's words as its only solution
    kSeveralSolutions,  // and others besides
  };
  Kind kind = Kind::kWrongCount;
  std::string word;  // the word at fault, as given
  // For a puzzle: its rows, the words in capitals in top-row order, the
  // candidate count, the solution count and the seed.
  PuzzleRecord record;
  // The other solutions, in the search's order, the first kMaxRivals.
  std::vector<std::vector<std::string>> rivals;
  // For each of record.words, whether any other solution, shown or not,
  // holds it too.
  std::vector<bool> inRival;

  bool IsPuzzle() const { return kind == Kind::kOneSolution || kind == Kind::kSeveralSolutions; }
};

// One of the setter's words and the answer words that may take its place,
// each giving a puzzle with one solution, the commonest first.
struct SetterSwap {
  std::string word;                       // capitals
  std::vector<std::string> replacements;  // capitals
};

// Makes a puzzle from a setter's words and tells how to make it unique.
//
// The rows: the top row holds the initials in alphabetical order, each other
// row the words' letters at that place, shuffled from the seed as the puzzle
// maker shuffles them. The solutions are those of the search over every word
// of the dictionary of the puzzle's length.
class PuzzleSetter {
 public:
  static constexpr size_t kMaxRivals = 10;
  static constexpr size_t kMaxReplacements = 5;
  // The search stops counting here.
  static constexpr int32_t kMaxSolutions = 100000;

  // `dic` must stay loaded while the setter is used; each call leaves its
  // range as it found it. `counts`, which orders suggestions commonest first,
  // must outlive the setter.
  PuzzleSetter(TDic& dic, const WordCounts& counts) : dic_(dic), counts_(counts) {}

  // The verdict on `words` (any case); the rows are shuffled from `seed`.
  SetterVerdict Check(const std::vector<std::string>& words, uint64_t seed);

  // For a verdict of several solutions: each of the setter's words, in
  // top-row order, for which up to kMaxReplacements of `answers` (any case;
  // those of another length or that the dictionary lacks are passed over),
  // whose initial no other word of the puzzle has, make a puzzle with exactly
  // one solution. Words without such a replacement are left out.
  std::vector<SetterSwap> Suggest(const SetterVerdict& verdict,
                                  const std::vector<std::string>& answers);

 private:
  // The number of solutions of `rows` (at most `limit`); `candidates` gets
  // the candidate count and `found` each solution, capitals, while it
  // returns true.
  int32_t CountSolutions(const std::vector<std::string>& rows, int32_t limit, int32_t& candidates,
                         const std::function<bool(const std::vector<std::string>&)>& found);

  // dic_.IsWord(lower) for a word of a puzzle's size, leaving the dictionary
  // as it leaves it: from a scan of the word's initial that passes over what
  // cannot be the word, which costs less than the lookup index that IsWord
  // builds for the initial.
  bool IsWord(const std::string& lower);

  // The words of `answers` of `length` letters that dic_ holds, in lower
  // case, each once, the commonest first.
  std::vector<std::string> UsableAnswers(const std::vector<std::string>& answers, size_t length);

  TDic& dic_;
  const WordCounts& counts_;
};

}  // namespace vantrel
