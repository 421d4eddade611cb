// The search at every puzzle size against the plain one: the same blocks in
// the same order, one at a time or in batches, the same words left behind,
// and the same first blocks when it stops early.

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "puzzle_rows.h"
#include "solution_search.h"
#include "straightforward_solve.h"

namespace vantrel {
namespace {

using Blocks = std::vector<TSolutionWords>;

// Words that no level accepts, so that an entry left alone shows.
TSolutionWords Untouched(int size) {
  TSolutionWords words(size);
  for (int n = 0; n < size; ++n) words[n] = "untouched" + std::to_string(n);
  return words;
}

// A grid made of `size` words of letters from the first `letters` of the
// alphabet, with repeats, each row shuffled: the words are one block of it.
struct Planted {
  tgrid grid;
  std::vector<std::string> words;
};

Planted RandomGrid(std::mt19937& random, int size, int letters) {
  std::uniform_int_distribution<int> letter(0, letters - 1);
  Planted planted{tgrid(size), {}};
  for (int n = 0; n < size; ++n) {
    std::string word;
    for (int row = 0; row < size; ++row) word += static_cast<char>('A' + letter(random));
    for (int row = 0; row < size; ++row) planted.grid[row] += word[row];
    planted.words.push_back(word);
  }
  for (int row = 1; row < size; ++row) {
    std::shuffle(planted.grid[row].begin(), planted.grid[row].end(), random);
  }
  return planted;
}

// The planted words, words that the rows spell, and some that share only
// the initial, some of them shorter or longer than the size.
SortedStringList RandomCandidates(std::mt19937& random, const Planted& planted, int spellable,
                                  int arbitrary) {
  const tgrid& grid = planted.grid;
  const int size = grid.Size();
  std::uniform_int_distribution<int> column(0, size - 1);
  std::uniform_int_distribution<int> letter(0, 25);
  std::uniform_int_distribution<int> length(1, size + 1);
  SortedStringList candidates;
  for (const std::string& word : planted.words) candidates.Add(word);
  for (int i = 0; i < spellable; ++i) {
    std::string word;
    for (const std::string& row : grid) word += row[column(random)];
    candidates.Add(word);
  }
  for (int i = 0; i < arbitrary; ++i) {
    std::string word(1, grid[0][column(random)]);
    while (word.size() < static_cast<size_t>(length(random))) {
      word += static_cast<char>('A' + letter(random));
    }
    candidates.Add(word);
  }
  return candidates;
}

// The blocks handed over in batches, as the words of their lines.
class RecordingSink : public SolutionBlockSink {
 public:
  void AddSolutionBlocks(const SolutionBlocks& batch) override {
    for (size_t b = 0; b < batch.count; ++b) {
      TSolutionWords& words = blocks.emplace_back(batch.size);
      for (int n = 0; n < batch.size; ++n) {
        const std::string_view line = batch.Line(batch.chosen[b * batch.size + n]);
        EXPECT_EQ(line.back(), '\n');
        words[n] = line.substr(0, line.size() - 1);
      }
    }
  }

  Blocks blocks;
};

class AnySizeSearchTest : public testing::TestWithParam<int> {};

TEST_P(AnySizeSearchTest, ListsTheSameBlocksAsTheStraightforwardSearch) {
  const int size = GetParam();
  std::mt19937 random(1225 + size);
  // Small alphabets make dense grids with many blocks, large ones sparse
  // grids with few.
  const struct {
    int letters, spellable, arbitrary, puzzles;
  } shapes[] = {{size, 6 * size, 10, 10}, {2 * size, 20 * size, 20, 10}, {26, 30 * size, 30, 10}};
  size_t blocksSeen = 0;
  for (const auto& shape : shapes) {
    for (int puzzle = 0; puzzle < shape.puzzles; ++puzzle) {
      const Planted planted = RandomGrid(random, size, shape.letters);
      const tgrid& grid = planted.grid;
      const SortedStringList candidates =
          RandomCandidates(random, planted, shape.spellable, shape.arbitrary);
      SCOPED_TRACE(JoinRows(grid) + " with " + std::to_string(candidates.Count()) + " candidates");
      TSolutionWords expectedAfter = Untouched(size);
      const Blocks expected = StraightforwardSolutions(grid, candidates, expectedAfter);

      Blocks blocks;
      TSolutionWords after = Untouched(size);
      ListSolutions(grid, candidates, after, [&](const TSolutionWords& block) {
        blocks.push_back(block);
        return true;
      });
      ASSERT_EQ(blocks, expected);
      ASSERT_EQ(after, expectedAfter);

      RecordingSink batches;
      TSolutionWords afterBatches = Untouched(size);
      ListSolutionBlocks(grid, candidates, afterBatches, batches);
      ASSERT_EQ(batches.blocks, expected);
      ASSERT_EQ(afterBatches, expectedAfter);

      if (expected.size() > 2) {
        Blocks first;
        TSolutionWords stopped = Untouched(size);
        ListSolutions(grid, candidates, stopped, [&](const TSolutionWords& block) {
          first.push_back(block);
          return first.size() < 2;
        });
        EXPECT_EQ(first, Blocks(expected.begin(), expected.begin() + 2));
        EXPECT_EQ(stopped, expected[1]);
      }
      blocksSeen += expected.size();
    }
  }
  // The early stop must be tried, on grids with more blocks than it takes.
  EXPECT_GT(blocksSeen, 2u * 30u);
}

INSTANTIATE_TEST_SUITE_P(Sizes, AnySizeSearchTest,
                         testing::Range(kMinPuzzleSize, kMaxPuzzleSize + 1),
                         [](const testing::TestParamInfo<int>& size) {
                           return std::to_string(size.param) + "x" + std::to_string(size.param);
                         });

}  // namespace
}  // namespace vantrel
