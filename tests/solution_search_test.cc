#include "solution_search.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

namespace vantrel {
namespace {

using Blocks = std::vector<TSolutionWords>;

// The straightforward search that ListSolutions must agree with: every level
// scans the list from its start for its initial's run, and marks the cells a
// word uses with a blank in a copy of the grid.
Blocks StraightforwardSolutions(const tgrid& puzzle, const SortedStringList& candidates) {
  Blocks blocks;
  TSolutionWords chosen;
  tgrid grid = puzzle;
  auto solveLevel = [&](auto& self, int n) -> void {
    if (n == 5) {
      blocks.push_back(chosen);
      return;
    }
    const tgrid entryCopy = grid;
    const char initial = grid[0][n];
    int32_t i = 0;
    while (i < candidates.Count() && candidates[i][0] != initial) ++i;
    for (; i < candidates.Count() && candidates[i][0] == initial; ++i) {
      const std::string& word = candidates[i];
      grid = entryCopy;
      bool accepted = true;
      for (int row = 1; row < 5 && accepted; ++row) {
        const size_t cell = grid[row].find(word[row]);
        if (cell == std::string::npos) {
          accepted = false;
        } else {
          grid[row][cell] = ' ';
        }
      }
      if (accepted) {
        chosen[n] = word;
        self(self, n + 1);
      }
    }
    grid = entryCopy;
  };
  solveLevel(solveLevel, 0);
  return blocks;
}

Blocks FastSolutions(const tgrid& grid, const SortedStringList& candidates, size_t stopAfter = 0) {
  Blocks blocks;
  TSolutionWords words;
  ListSolutions(grid, candidates, words, [&](const TSolutionWords& block) {
    blocks.push_back(block);
    return blocks.size() != stopAfter;
  });
  if (!blocks.empty()) {
    EXPECT_EQ(words, blocks.back());
  }
  return blocks;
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

SortedStringList RandomCandidates(std::mt19937& random, const tgrid& grid, const Shape& shape) {
  std::uniform_int_distribution<int> column(0, 4);
  std::uniform_int_distribution<int> letter(0, shape.letters);
  std::uniform_int_distribution<int> length(1, 6);
  SortedStringList candidates;
  for (int i = 0; i < shape.spellable; ++i) {
    std::string word;
    for (const std::string& row : grid) word += row[column(random)];
    candidates.Add(word);
  }
  for (int i = 0; i < shape.arbitrary; ++i) {
    std::string word(static_cast<size_t>(length(random)), ' ');
    word[0] = grid[0][column(random)];
    for (size_t k = 1; k < word.size(); ++k) word[k] = static_cast<char>('A' + letter(random));
    candidates.Add(word);
  }
  return candidates;
}

TEST(SolutionSearchTest, ListsTheSameBlocksAsTheStraightforwardSearch) {
  const Shape shapes[] = {
      {"wide alphabet, sparse", 12, 60, 20, 150},
      {"few letters, dense", 3, 60, 20, 150},
      // Runs of more than 64 candidates for one initial.
      {"long runs", 5, 150, 250, 40},
      {"one letter", 1, 1, 1, 3},
      {"two letters", 2, 40, 10, 60},
  };
  std::mt19937 random(20261222);
  size_t blocksSeen = 0;
  for (const Shape& shape : shapes) {
    for (int puzzle = 0; puzzle < shape.puzzles; ++puzzle) {
      const tgrid grid = RandomGrid(random, shape.letters);
      const SortedStringList candidates = RandomCandidates(random, grid, shape);
      SCOPED_TRACE(std::string(shape.name) + ": " + grid[0] + "," + grid[1] + "," + grid[2] + "," +
                   grid[3] + "," + grid[4] + " with " + std::to_string(candidates.Count()) +
                   " candidates");
      const Blocks expected = StraightforwardSolutions(grid, candidates);
      ASSERT_EQ(FastSolutions(grid, candidates), expected);
      blocksSeen += expected.size();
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
    const Blocks all = StraightforwardSolutions(grid, candidates);
    if (all.size() < 10) continue;
    ++puzzlesWithManyBlocks;
    for (size_t stopAfter : {size_t{1}, size_t{2}, size_t{9}, all.size()}) {
      SCOPED_TRACE(grid[0] + "," + grid[1] + "," + grid[2] + "," + grid[3] + "," + grid[4] +
                   " stopped after " + std::to_string(stopAfter));
      EXPECT_EQ(FastSolutions(grid, candidates, stopAfter),
                Blocks(all.begin(), all.begin() + static_cast<ptrdiff_t>(stopAfter)));
    }
  }
}

TEST(SolutionSearchTest, WordsAreLeftAloneWithoutABlock) {
  SortedStringList candidates;
  candidates.Add("AUASP");
  candidates.Add("BAPIE");
  TSolutionWords words = {"one", "two", "three", "four", "five"};
  const TSolutionWords before = words;
  ListSolutions(PuzzleRows, candidates, words, [](const TSolutionWords&) { return true; });
  EXPECT_EQ(words, before);
}

}  // namespace
}  // namespace vantrel
