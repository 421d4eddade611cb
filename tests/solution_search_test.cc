#include "solution_search.h"

#include <gtest/gtest.h>

#include <ostream>
#include <random>
#include <string>
#include <vector>

#include "straightforward_solve.h"

namespace vantrel {
namespace {

using Blocks = std::vector<TSolutionWords>;

// What a search gives: its blocks, and the words it leaves behind.
struct Outcome {
  Blocks blocks;
  TSolutionWords after;
  bool operator==(const Outcome&) const = default;
};

void PrintTo(const Outcome& outcome, std::ostream* out) {
  *out << outcome.blocks.size() << " blocks, first";
  for (const std::string& word : outcome.blocks.empty() ? TSolutionWords{} : outcome.blocks[0]) {
    *out << ' ' << word;
  }
  *out << ", words after";
  for (const std::string& word : outcome.after) *out << ' ' << word;
}

// Words that no level accepts, so that an entry left alone shows.
const TSolutionWords kUntouched = {"one", "two", "three", "four", "five"};

// The straightforward search that ListSolutions must agree with, and the
// words it leaves behind.
Outcome StraightforwardSolutions(const tgrid& puzzle, const SortedStringList& candidates) {
  TSolutionWords chosen = kUntouched;
  Blocks blocks = vantrel::StraightforwardSolutions(puzzle, candidates, chosen);
  return {blocks, chosen};
}

Outcome FastSolutions(const tgrid& grid, const SortedStringList& candidates, size_t stopAfter = 0) {
  Outcome outcome{{}, kUntouched};
  ListSolutions(grid, candidates, outcome.after, [&](const TSolutionWords& block) {
    outcome.blocks.push_back(block);
    return outcome.blocks.size() != stopAfter;
  });
  return outcome;
}

// Random puzzles whose rows draw from a few letters, so that letters repeat
// in every row (the top row included, which gives levels the same initial),
// and candidate lists that mix words the rows spell with words they do not
// and with words too short to be accepted.
struct Shape {
  const char* name;
  int letters;    // the rows draw from the first `letters` of the alphabet
  int spellable;  // words drawn one letter from each row
  int arbitrary;  // words drawn from the letters in any place, or short
  int puzzles;
  const char* rows = nullptr;  // a fixed grid, R1,R2,R3,R4,R5, instead of random ones
  char unused = 0;             // a letter that no word has after its initial
};

tgrid RandomGrid(std::mt19937& random, int letters) {
  std::uniform_int_distribution<int> letter(0, letters - 1);
  tgrid grid;
  for (std::string& row : grid) {
    row.clear();
    for (int column = 0; column < 5; ++column) row += static_cast<char>('A' + letter(random));
  }
  return grid;
}

tgrid GridOf(const Shape& shape, std::mt19937& random) {
  if (shape.rows == nullptr) return RandomGrid(random, shape.letters);
  tgrid grid;
  for (size_t row = 0; row < grid.size(); ++row) grid[row] = std::string(shape.rows + row * 6, 5);
  return grid;
}

SortedStringList RandomCandidates(std::mt19937& random, const tgrid& grid, const Shape& shape) {
  std::uniform_int_distribution<int> column(0, 4);
  std::uniform_int_distribution<int> letter(0, shape.letters);
  std::uniform_int_distribution<int> length(1, 6);
  SortedStringList candidates;
  for (int i = 0; i < shape.spellable; ++i) {
    std::string word;
    for (const std::string& row : grid) word += row[column(random)];
    if (word.find(shape.unused, 1) == std::string::npos) candidates.Add(word);
  }
  for (int i = 0; i < shape.arbitrary; ++i) {
    std::string word(static_cast<size_t>(length(random)), ' ');
    word[0] = grid[0][column(random)];
    for (size_t k = 1; k < word.size(); ++k) word[k] = static_cast<char>('A' + letter(random));
    if (word.find(shape.unused, 1) == std::string::npos) candidates.Add(word);
  }
  return candidates;
}

TEST(SolutionSearchTest, ListsTheSameBlocksAsTheStraightforwardSearch) {
  const Shape shapes[] = {
      {"wide alphabet, sparse", 12, 60, 20, 150},
      {"few letters, dense", 3, 60, 20, 50},
      // Runs of more than 64 candidates for one initial.
      {"long runs", 5, 150, 250, 8},
      {"one letter", 1, 1, 1, 3},
      {"two letters", 2, 40, 10, 60},
      // The grids of the solve benchmarks, with part of the words they spell:
      // many blocks and five levels of one initial; the same without a word
      // for the Q, so without a block; a wide grid.
      {"built-in puzzle", 26, 150, 30, 10, "ABGTW,UARLP,APTLA,SIILC,PESHN"},
      {"one initial, dense", 26, 70, 30, 5, "BBBBB,OIEUA,NOLRT,TGNDL,ISAYE"},
      {"one initial, no block", 26, 120, 30, 4, "BBBBB,OIEUA,NQLRT,TGNDL,ISAYE", 'Q'},
      {"many candidates", 26, 150, 30, 10, "SCMDT,IOAEU,RNMLT,IALOE,NSAER"},
  };
  std::mt19937 random(20261222);
  size_t blocksSeen = 0;
  for (const Shape& shape : shapes) {
    for (int puzzle = 0; puzzle < shape.puzzles; ++puzzle) {
      const tgrid grid = GridOf(shape, random);
      const SortedStringList candidates = RandomCandidates(random, grid, shape);
      SCOPED_TRACE(std::string(shape.name) + ": " + grid[0] + "," + grid[1] + "," + grid[2] + "," +
                   grid[3] + "," + grid[4] + " with " + std::to_string(candidates.Count()) +
                   " candidates");
      const Outcome expected = StraightforwardSolutions(grid, candidates);
      ASSERT_EQ(FastSolutions(grid, candidates), expected);
      blocksSeen += expected.blocks.size();
    }
  }
  // The shapes must reach grids with solutions, not only empty lists.
  EXPECT_GT(blocksSeen, 1000u);
}

TEST(SolutionSearchTest, AnEarlyStopGivesTheFirstBlocksOfTheFullList) {
  std::mt19937 random(7);
  const Shape dense = {"dense", 3, 120, 0, 1};
  int puzzlesWithManyBlocks = 0;
  while (puzzlesWithManyBlocks < 20) {
    const tgrid grid = RandomGrid(random, dense.letters);
    const SortedStringList candidates = RandomCandidates(random, grid, dense);
    const Blocks all = StraightforwardSolutions(grid, candidates).blocks;
    if (all.size() < 10) continue;
    ++puzzlesWithManyBlocks;
    for (size_t stopAfter : {size_t{1}, size_t{2}, size_t{9}, all.size()}) {
      SCOPED_TRACE(grid[0] + "," + grid[1] + "," + grid[2] + "," + grid[3] + "," + grid[4] +
                   " stopped after " + std::to_string(stopAfter));
      const Outcome stopped = FastSolutions(grid, candidates, stopAfter);
      EXPECT_EQ(stopped.blocks,
                Blocks(all.begin(), all.begin() + static_cast<ptrdiff_t>(stopAfter)));
      EXPECT_EQ(stopped.after, all[stopAfter - 1]);
    }
  }
}

// Without a block, the words still show what each level accepted last, and
// the levels that accepted nothing keep their entries.
TEST(SolutionSearchTest, WordsHoldTheLastAcceptedWithoutABlock) {
  SortedStringList candidates;
  candidates.Add("AUASP");  // level 1 accepts it
  candidates.Add("BAPIE");  // and then level 2 this
  candidates.Add("GUTSS");  // level 3 finds no second S in row 4
  TSolutionWords words = kUntouched;
  size_t blocks = 0;
  ListSolutions(PuzzleRows, candidates, words,
                [&](const TSolutionWords&) { return ++blocks, true; });
  EXPECT_EQ(blocks, 0u);
  EXPECT_EQ(words, (TSolutionWords{"AUASP", "BAPIE", "three", "four", "five"}));
}

// Every word that takes one letter from each row of `grid` and has no `left_out`.
SortedStringList EverySpelledWord(const tgrid& grid, char left_out = 0) {
  SortedStringList words;
  std::vector<std::string> partial = {""};
  for (const std::string& row : grid) {
    std::vector<std::string> longer;
    for (const std::string& start : partial) {
      for (const char letter : row) {
        if (letter != left_out) longer.push_back(start + letter);
      }
    }
    partial = std::move(longer);
  }
  for (const std::string& word : partial) words.Add(word);
  return words;
}

// A stop request ends the search at its next poll, within a few thousand
// accepted candidates, where a block may be long in coming. What it listed
// is the start of the full list, and the words show where it ended.
TEST(SolutionSearchTest, AStopRequestEndsTheSearchEarly) {
  // 5! x 5! ways to share rows 2 and 3 among five initials: 14,400 blocks.
  const tgrid manyBlocks = {"ABCDE", "FGHIJ", "KLMNO", "PPPPP", "QQQQQ"};
  // 500 candidates of one initial, none of which can take the Q: no block.
  const tgrid noBlock = {"BBBBB", "OIEUA", "NQLRT", "TGNDL", "ISAYE"};
  const struct {
    const char* name;
    tgrid grid;
    char leftOut;
    bool atFirstBlock;  // requested by the first call of `found`, else before the search
  } cases[] = {
      {"before a search of many blocks", manyBlocks, 0, false},
      {"at the first of many blocks", manyBlocks, 0, true},
      {"before a search without a block", noBlock, 'Q', false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const SortedStringList candidates = EverySpelledWord(c.grid, c.leftOut);
    const Outcome all = FastSolutions(c.grid, candidates);

    SearchStop stop;
    if (!c.atFirstBlock) stop.Request();
    Outcome stopped{{}, kUntouched};
    ListSolutions(
        c.grid, candidates, stopped.after,
        [&](const TSolutionWords& block) {
          stopped.blocks.push_back(block);
          stop.Request();
          return true;
        },
        &stop);
    ASSERT_LT(stopped.blocks.size(), all.blocks.empty() ? 1 : all.blocks.size());
    EXPECT_EQ(stopped.blocks,
              Blocks(all.blocks.begin(),
                     all.blocks.begin() + static_cast<ptrdiff_t>(stopped.blocks.size())));
    if (c.atFirstBlock) {
      EXPECT_FALSE(stopped.blocks.empty());
    }
    // Without a block, only the words show that the search ended early.
    EXPECT_NE(stopped.after, all.after);
  }
}

}  // namespace
}  // namespace vantrel
