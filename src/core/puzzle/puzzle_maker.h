#pragma once

#include <array>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "dic.h"
#include "draw_check.h"
#include "puzzle.h"
#include "seeded_random.h"
#include "words_by_initial.h"
#include "worker_pool.h"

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
// dictionary and answer words give the same puzzles on every machine and with
// any number of threads: the draws are made one after another from the seed,
// whatever is checked where, and taken in the order drawn.
//
// The dictionary's words of N letters are decoded once, for the initials of
// the answer words, when the maker is made; a draw only filters them and
// searches for a second solution.
class PuzzleMaker {
 public:
  // How many draws in a row Make tries before it gives up.
  static constexpr int kMaxDraws = 2000;

  // `answerWords` are words of `size` letters (3 to 8) in any case; the
  // others, and those `dic` does not hold, are left out. Their order and
  // repeats make no difference. `dic` is read here only: later changes to it
  // do not reach the maker. Its range is as it was afterwards. Given `pool`,
  // the dictionary is decoded on its threads, with the same puzzles.
  PuzzleMaker(TDic& dic, const std::vector<std::string>& answerWords, uint64_t seed,
              int size = kDefaultPuzzleSize, WorkerPool* pool = nullptr);

  // The next puzzle with one solution, or nullopt after kMaxDraws draws
  // without one (at once when fewer than N usable answer words have N
  // different initials). Each call goes on from where the last one stopped.
  std::optional<MadePuzzle> Make();

  // The puzzles that `count` calls of Make would give, in order, the draws
  // checked on the threads of `pool`; where a call would give nullopt, the
  // ones before it. Draws checked beyond them are kept for the next call.
  std::vector<MadePuzzle> Make(size_t count, WorkerPool& pool);

  // Starts again from `seed`: the puzzles that follow are those that a new
  // maker with `seed` would make, without decoding the dictionary again.
  void Reseed(uint64_t seed);

 private:
  // A draw as the drawing thread leaves it: its N answer words, indexes of
  // answers_ in ascending order, and the generator as it stood before rows
  // 2 to N were shuffled, from which any thread lays out the rows.
  struct Drawn {
    std::array<uint32_t, kMaxPuzzleSize> words{};
    SeededRandom shuffles{0};
  };
  struct Checked {
    Drawn drawn;
    std::optional<MadePuzzle> puzzle;  // with one solution, until taken
  };
  // The puzzles one call asks for, and those it has so far.
  struct Taking {
    size_t count = 0;
    std::vector<MadePuzzle> made;
    int failed = 0;  // draws in a row without one solution
    bool Done() const { return made.size() >= count || failed >= kMaxDraws; }
  };
  // A draw on its way from the drawing thread to a checking one and back:
  // `checked` is its index + 1 once its verdict is in. A slot takes whole
  // cache lines, so that threads busy with neighbouring draws do not share
  // one.
  struct alignas(64) Slot {
    std::atomic<size_t> checked{0};
    Checked draw;
  };

  std::vector<MadePuzzle> Take(size_t count, WorkerPool* pool);
  // Takes drawn and checked draws, in the order drawn, until `taking` is
  // done, from a stream of draws checked on every thread of `pool`. The
  // draws checked beyond that go to pending_, which must be empty.
  void TakeFromPool(WorkerPool& pool, Taking& taking);
  // Lays out the rows of `draw` and checks them, and makes its puzzle where
  // it has one solution, on the thread that checks it.
  void Check(Checked& draw, DrawChecker& checker) const;
  // The checker of thread `thread`, made at its first use; each thread
  // touches only its own.
  DrawChecker& CheckerOf(size_t thread);
  void TakeDraw(Checked& draw, Taking& taking);
  // How far ahead of the draws taken to draw, for a pool of `threads`.
  size_t DrawsAhead(const Taking& taking, size_t threads) const;
  // N answer words with N different initials, and the generator moved on
  // past the shuffles of their rows.
  Drawn DrawWords();
  // The rows of `drawn`: the top row the words' initials in alphabetical
  // order, rows 2 to N shuffled.
  DrawnRows RowsOf(const Drawn& drawn) const;
  MadePuzzle Made(const DrawnRows& rows, const DrawVerdict& verdict) const;

  int size_;
  // The usable answer words, lower case, sorted, each once, side by side.
  std::vector<std::array<char, kMaxPuzzleSize>> answers_;
  std::vector<uint32_t> order_;  // indexes of answers_, shuffled as words are drawn
  bool enoughInitials_ = false;
  SeededRandom random_;
  std::unique_ptr<WordsByInitial> words_;
  // One checker for each thread that checks draws.
  std::vector<std::unique_ptr<DrawChecker>> checkers_;
  // The draws in flight on a pool, by index modulo its size, a power of 2.
  std::vector<Slot> ring_;
  // Drawn and checked, not taken yet, in the order drawn.
  std::vector<Checked> pending_;
  size_t taken_ = 0;  // pending_[taken_, end) are not taken yet
  // The draws taken and the puzzles kept from them, for DrawsAhead.
  size_t drawsTaken_ = 0;
  size_t kept_ = 0;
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
