#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "dic.h"
#include "puzzle.h"
#include "seeded_random.h"

namespace vantrel {

// A puzzle made by PuzzleMaker: its rows, its one solution in top-row order
// (capitals), and its candidate count, which serves as its difficulty.
struct MadePuzzle {
  tgrid rows;
  TSolutionWords answer;
  int32_t candidates = 0;
};

// Makes puzzles with exactly one solution over a dictionary.
//
// Each draw picks five different answer words with five different initials,
// each a word of the dictionary; the top row holds their initials in
// alphabetical order and rows 2 to 5 their second to fifth letters, each row
// shuffled. A draw is kept only when the solution search over the whole
// dictionary finds exactly one block. The same seed, dictionary and answer
// words give the same puzzles on every machine.
class PuzzleMaker {
 public:
  // How many draws Make tries before it gives up.
  static constexpr int kMaxDraws = 2000;

  // `dic` must stay alive and loaded while the maker is used; its range is
  // selected again by each Make. `answerWords` are five-letter words in any
  // case; the others, and those `dic` does not hold, are left out. Their
  // order and repeats make no difference.
  PuzzleMaker(TDic& dic, const std::vector<std::string>& answerWords, uint64_t seed);

  // The next puzzle with one solution, or nullopt after kMaxDraws draws
  // without one (at once when fewer than five usable answer words have five
  // different initials). Each call goes on from where the last one stopped.
  std::optional<MadePuzzle> Make();

 private:
  // Five answer words with five different initials, sorted.
  std::vector<std::string> DrawWords();
  // The rows that `words` (sorted) make, rows 2 to 5 shuffled.
  tgrid RowsOf(const std::vector<std::string>& words);

  TDic& dic_;
  std::vector<std::string> answers_;  // usable, lower case, sorted, each once
  std::vector<size_t> order_;         // indexes of answers_, shuffled as words are drawn
  bool enoughInitials_ = false;
  SeededRandom random_;
};

// The words of `fileName` as a dictionary import finds them: every run of the
// letters a to z once A to Z are lower-cased, each once, in ascending order.
// It is read in pieces, so that memory goes with its distinct words however
// long its lines are; any stream will do (/dev/stdin). Throws FileError.
std::vector<std::string> ReadAnswerWords(const std::string& fileName);

// The name of the bundled answer words beside the program: "answers.txt".
inline constexpr const char* kAnswerWordsFile = "answers.txt";

}  // namespace vantrel
