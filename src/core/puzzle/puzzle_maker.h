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
// Each draw of a puzzle of size N picks N different answer words of N letters
// with N different initials, each a word of the dictionary; the top row holds
// their initials in alphabetical order and rows 2 to N their second to last
// letters, each row shuffled. A draw is kept only when the solution search
// over the whole dictionary finds exactly one block. The same seed, size,
// dictionary and answer words give the same puzzles on every machine.
class PuzzleMaker {
 public:
  // How many draws Make tries before it gives up.
  static constexpr int kMaxDraws = 2000;

  // `dic` must stay alive and loaded while the maker is used. `answerWords`
  // are words of `size` letters (3 to 8) in any case; the others, and those
  // `dic` does not hold, are left out. Their order and repeats make no
  // difference.
  PuzzleMaker(TDic& dic, const std::vector<std::string>& answerWords, uint64_t seed,
              int size = kDefaultPuzzleSize);

  // The next puzzle with one solution, or nullopt after kMaxDraws draws
  // without one (at once when fewer than N usable answer words have N
  // different initials). Each call goes on from where the last one stopped.
  // The search selects the N-letter range of `dic`; the range found on entry
  // is selected again before Make returns.
  std::optional<MadePuzzle> Make();

 private:
  // N answer words with N different initials, sorted.
  std::vector<std::string> DrawWords();
  // The rows that `words` (sorted) make, rows 2 to N shuffled.
  tgrid RowsOf(const std::vector<std::string>& words);

  TDic& dic_;
  int size_;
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

// The name of the bundled five-letter answer words beside the program:
// "answers.txt".
inline constexpr const char* kAnswerWordsFile = "answers.txt";

// The name of the bundled answer words of `size` letters beside the program:
// "answers.txt" for 5, else "answers-N.txt".
std::string AnswerWordsFile(int size);

// Where a maker's answer words and seed come from.
struct MakerSource {
  std::string answerFile;
  uint64_t seed = 0;
  bool randomSeed = false;  // the seed was drawn, not given
};

// `answerFile` when given, else the bundled words of `size` letters in
// `programDir`; `seed` when given, else one drawn from the system's entropy.
MakerSource ChooseMakerSource(const std::string& programDir, int size,
                              const std::optional<std::string>& answerFile = std::nullopt,
                              const std::optional<uint64_t>& seed = std::nullopt);

}  // namespace vantrel
