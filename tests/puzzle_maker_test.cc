/*
 * Checks that PuzzleMaker turns a seed and a word list into puzzles with exactly one solution, and
 * that it gives up where no draw has one. The bundled tests share one dictionary and one answer
 * list, loaded once for the suite, and get their puzzles mainly through the fixture's Make. One of
 * them solves each puzzle again with a separate solver, the other compares the rows that equal
 * seeds give through different call patterns. The remaining tests use small inputs of their own,
 * so that the expected results can be written out by hand.
 */
#include "puzzle_maker.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "dic_fixture.h"
#include "file_util.h"
#include "solver.h"
#include "temp_dir.h"
#include "worker_pool.h"

namespace vantrel {
namespace {

using Lines = std::vector<std::string>;

// Solutions become plain vectors so that they compare directly with the literal lists of the
// tests.
Lines AsLines(const TSolutionWords& words) { return Lines(words.begin(), words.end()); }

// The bundled dictionary and answer words, which the build puts beside the tests.
class PuzzleMakerBundledTest : public ::testing::Test {
 protected:
  // Runs once before the suite's first test. gtest calls it without a fixture object, which is why
  // the dictionary and the answers are static pointers that TearDownTestSuite deletes.
  static void SetUpTestSuite() {
    dic_ = new TDic(false, ProgramDirectory());
    dic_->OpenDictionary(ProgramDirectory() + "Full.Dic");
    answers_ = new Lines(ReadAnswerWords(ProgramDirectory() + kAnswerWordsFile));
  }
  static void TearDownTestSuite() {
    delete dic_;
    delete answers_;
  }

  // One maker yields all the puzzles, so each continues the draws of those before it. ADD_FAILURE
  // does not stop the calling test, so the list may come back shorter than `count`.
  static std::vector<MadePuzzle> Make(const Lines& answers, uint64_t seed, int count) {
    PuzzleMaker maker(*dic_, answers, seed);
    std::vector<MadePuzzle> made;
    for (int i = 0; i < count; ++i) {
      std::optional<MadePuzzle> puzzle = maker.Make();
      if (!puzzle) {
        ADD_FAILURE() << "no puzzle " << i << " for seed " << seed;
        break;
      }
      made.push_back(*puzzle);
    }
    return made;
  }

  static TDic* dic_;
  static Lines* answers_;
};

TDic* PuzzleMakerBundledTest::dic_ = nullptr;
Lines* PuzzleMakerBundledTest::answers_ = nullptr;

TEST_F(PuzzleMakerBundledTest, EachPuzzleHasItsAnswerAsItsOnlySolution) {
  for (const MadePuzzle& puzzle : Make(*answers_, 7, 10)) {
    const std::string shown = puzzle.rows[0] + "," + puzzle.rows[1] + "," + puzzle.rows[2] + "," +
                              puzzle.rows[3] + "," + puzzle.rows[4];
    SCOPED_TRACE(shown);
    std::string initials;
    for (const std::string& word : puzzle.answer) {
      ASSERT_EQ(word.size(), 5u);
      initials += word[0];
      std::string lower = word;
      // Answers are in capitals and the answer list is in lower case; the shift turns 'C' into 'c'
      // and holds for A to Z only.
      for (char& c : lower) c = static_cast<char>(c - 'A' + 'a');
      // The binary search relies on ReadAnswerWords returning its words sorted.
      EXPECT_TRUE(std::binary_search(answers_->begin(), answers_->end(), lower)) << word;
    }
    EXPECT_EQ(puzzle.rows[0], initials);
    EXPECT_TRUE(std::is_sorted(initials.begin(), initials.end()));
    // In sorted initials equal letters would be neighbours, so with the check above this means
    // five different initials in ascending order.
    EXPECT_EQ(std::adjacent_find(initials.begin(), initials.end()), initials.end());
    // Rows 2 to 5 are shuffled: the answer does not stand in the columns.
    int rowsInAnswerOrder = 0;
    for (size_t row = 1; row < 5; ++row) {
      std::string letters;
      for (const std::string& word : puzzle.answer) letters += word[row];
      // Compared before both strings are sorted below, since sorting loses the order that is being
      // tested.
      if (puzzle.rows[row] == letters) ++rowsInAnswerOrder;
      std::string rowLetters = puzzle.rows[row];
      std::sort(letters.begin(), letters.end());
      std::sort(rowLetters.begin(), rowLetters.end());
      EXPECT_EQ(rowLetters, letters) << "row " << row + 1;
    }
    // Three rows may still match by chance, and a row of five equal letters matches however it is
    // shuffled. Only all four matching would show that nothing was shuffled.
    EXPECT_LT(rowsInAnswerOrder, 4);

    // The whole search, not stopped early, on a solver of its own.
    TPuzzleSolver solver(puzzle.rows);
    SilentSolverView view;
    // The maker used this same dictionary, so the range is set again before the search:
    // five-letter words of every initial.
    dic_->SelectRange('a', 5, 'z', 5);
    solver.FindPossibleWords(*dic_, view);
    std::vector<Lines> blocks;
    solver.ForEachSolution([&](const TSolutionWords& words) {
      blocks.push_back(AsLines(words));
      return true;
    });
    // Comparing whole lists checks number and content at once: a second solution, or the same one
    // reported twice, would make the list longer.
    EXPECT_EQ(blocks, std::vector<Lines>{AsLines(puzzle.answer)});
    EXPECT_EQ(puzzle.candidates, solver.Candidates.Count());
  }
}

TEST_F(PuzzleMakerBundledTest, TheSeedAloneDecidesThePuzzles) {
  auto RowsOf = [](const std::vector<MadePuzzle>& made) {
    std::vector<tgrid> rows;
    for (const MadePuzzle& puzzle : made) rows.push_back(puzzle.rows);
    return rows;
  };
  const std::vector<tgrid> seven = RowsOf(Make(*answers_, 7, 5));
  EXPECT_EQ(RowsOf(Make(*answers_, 7, 5)), seven);

  // Made in batches on threads, between puzzles made one at a time: the
  // draws checked ahead of one call are the next call's.
  PuzzleMaker mixed(*dic_, *answers_, 7);
  WorkerPool pool(4);
  // One puzzle here, three from the pool and one more after them make the five that `seven` holds.
  std::vector<MadePuzzle> inTurn = {*mixed.Make()};
  for (MadePuzzle& puzzle : mixed.Make(3, pool)) inTurn.push_back(puzzle);
  inTurn.push_back(*mixed.Make());
  EXPECT_EQ(RowsOf(inTurn), seven);

  // The same words in another order, some twice and in capitals.
  Lines shuffled(answers_->rbegin(), answers_->rend());
  // Needs at least 100 answer words. The repeats stand at the end in ascending order, while the
  // words before them descend.
  shuffled.insert(shuffled.end(), answers_->begin(), answers_->begin() + 100);
  for (size_t i = 0; i < shuffled.size(); i += 3) {
    for (char& c : shuffled[i]) c = static_cast<char>(c - 'a' + 'A');
  }
  EXPECT_EQ(RowsOf(Make(shuffled, 7, 5)), seven);

  const std::vector<tgrid> eight = RowsOf(Make(*answers_, 8, 5));
  for (const tgrid& rows : eight) {
    // Looks through all five puzzles of seed 7, not only the one at the same place.
    EXPECT_EQ(std::find(seven.begin(), seven.end(), rows), seven.end()) << rows[0];
  }

  // A maker reseeded after some puzzles, with draws checked ahead, goes on
  // as a new maker with that seed.
  mixed.Make(5, pool);
  mixed.Reseed(8);
  // Two puzzles from the pool and three made singly are again five, to match `eight` in full.
  std::vector<MadePuzzle> reseeded = mixed.Make(2, pool);
  for (int i = 0; i < 3; ++i) reseeded.push_back(*mixed.Make());
  EXPECT_EQ(RowsOf(reseeded), eight);
}

// Each case gives a dictionary, the answer words and the one answer possible, or nullopt where the
// maker must give up. In the last case BLAIN and GRASS can exchange their second letters to give
// BRAIN and GLASS; each row keeps its letters, so both pairs solve the puzzle.
TEST(PuzzleMakerTest, UsesOnlyFiveLetterDictionaryWordsAndGivesUpWithoutOneSolution) {
  const Lines kFive = {"cider", "flask", "hound", "mango", "zebra"};
  const Lines kFiveAnswer = {"CIDER", "FLASK", "HOUND", "MANGO", "ZEBRA"};
  // The built-in puzzle's two solutions share APPLE, TULIP and WATCH.
  const Lines kTwoWays = {"apple", "blain", "brain", "glass", "grass", "tulip", "watch"};
  // Many words the dictionary lacks, of every initial: drawn along, they would
  // crowd the five good ones out of nearly every draw.
  Lines withOthers = kFive;
  // 26 initials times 26 last letters give 676 words, from "aqqa" with its three q's to the like
  // under z.
  for (char initial = 'a'; initial <= 'z'; ++initial) {
    for (char last = 'a'; last <= 'z'; ++last) withOthers.push_back({initial, 'q', 'q', 'q', last});
  }
  withOthers.insert(withOthers.end(), {"zebras", "mang0", "hou d", ""});
  struct Case {
    const char* what;
    Lines dictionary;
    Lines answerWords;
    std::optional<Lines> answer;
  };
  const Case cases[] = {
      {"five words in any case", kFive, {"Cider", "FLASK", "hound", "mangO", "zebra"}, kFiveAnswer},
      {"words the dictionary lacks, of other lengths or other bytes, left out", kFive, withOthers,
       kFiveAnswer},
      {"a missing word leaves four initials",
       kFive,
       {"cider", "hound", "mango", "zebra", "quilt"},
       std::nullopt},
      {"a word too long for one decode of an answer's initial, beside the answer",
       [&] {
         Lines words = kFive;
         words.push_back("ci" + std::string(600, 'x'));
         return words;
       }(),
       kFive, kFiveAnswer},
      {"a repeat is one word", kFive, {"cider", "hound", "mango", "zebra", "Zebra"}, std::nullopt},
      {"two words of one initial",
       {"cider", "civic", "hound", "mango", "zebra"},
       {"cider", "civic", "hound", "mango", "zebra"},
       std::nullopt},
      {"every draw has two solutions",
       kTwoWays,
       {"apple", "blain", "grass", "tulip", "watch"},
       std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto dic = DicOfWords(c.dictionary);
    // Where an answer exists only five words are usable, so the seed can change the order within
    // the rows but not the words.
    PuzzleMaker maker(*dic, c.answerWords, 3);
    WorkerPool pool(3);
    for (int i = 0; i < 3; ++i) {
      // One at a time, then on threads; without a draw of one solution, both
      // give up.
      std::optional<MadePuzzle> puzzle;
      if (i < 2) {
        puzzle = maker.Make();
      } else if (std::vector<MadePuzzle> made = maker.Make(1, pool); !made.empty()) {
        puzzle = made[0];
      }
      // Stops the test on a mismatch, so below this line both optionals are known to be filled or
      // empty together.
      ASSERT_EQ(puzzle.has_value(), c.answer.has_value());
      if (!puzzle) continue;
      EXPECT_EQ(AsLines(puzzle->answer), *c.answer);
      EXPECT_EQ(puzzle->rows[0], "CFHMZ");
      // The five answer words are the only five-letter words in these dictionaries, so no others
      // can be candidates.
      EXPECT_EQ(puzzle->candidates, 5);
    }
  }
}

TEST(PuzzleMakerTest, ReadAnswerWordsTakesEachWordOnce) {
  TempDir temp;
  // Line ends of either kind, blank lines and spaces all separate words. "Brain" and "brain"
  // become one entry, and the result is in lower case and sorted.
  EXPECT_EQ(ReadAnswerWords(temp.Write("answers", "glass\r\n\r\nBrain\n\napple brain")),
            (Lines{"apple", "brain", "glass"}));
  EXPECT_EQ(ReadAnswerWords(temp.Write("empty", "")), Lines{});
  EXPECT_THROW(ReadAnswerWords(temp.Path("missing")), FileError);
}

}  // namespace
}  // namespace vantrel
