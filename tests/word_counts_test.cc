/*
 * Checks the word counts read from a text file and the puzzle hardness computed from them. Read
 * takes lines of a word, a tab and a number, either for the whole file or for a list of wanted
 * words, and CountOf and Zipf then answer for single words. Hardness combines those Zipf values
 * with the number of candidates, and LevelOf turns the result into a level.
 */
#include "word_counts.h"

#include <gtest/gtest.h>

#include <cmath>

#include "file_error.h"
#include "file_util.h"
#include "puzzle_grade.h"
#include "temp_dir.h"

namespace vantrel {
namespace {

// A malformed line counts as 0 and does not stop the reading: "12x" gives 0, not 12. CR LF and a
// last line without a break are accepted.
TEST(WordCountsTest, ReadsTheCountsOfWellFormedLinesInAnyOrder) {
  TempDir temp;
  const WordCounts counts = WordCounts::Read(
      temp.Write("counts.txt",
                 "watch\t16831\r\napple\t1207\nnocount\t\n\tnoword\nbad\t12x\nzero\t0\nlast\t5"));
  const struct {
    const char* word;
    int64_t count;
  } cases[] = {{"watch", 16831}, {"apple", 1207}, {"last", 5},    {"nocount", 0},
               {"bad", 0},       {"zero", 0},     {"missing", 0}, {"", 0}};
  for (const auto& c : cases) EXPECT_EQ(counts.CountOf(c.word), c.count) << c.word;
  // Zipf is the base-10 logarithm of the share among 51 million words, plus 9: about 4.37 for
  // 1207. A word without a count gets 0, with no logarithm taken.
  EXPECT_DOUBLE_EQ(counts.Zipf("apple"), std::log10(1207 / 51e6) + 9);
  EXPECT_EQ(counts.Zipf("missing"), 0);
  EXPECT_THROW(WordCounts::Read(temp.Path("absent")), FileError);

  const WordCounts some = WordCounts::Read(temp.Path("counts.txt"), {"apple", "last", "bad"});
  EXPECT_EQ(some.CountOf("apple"), 1207);
  EXPECT_EQ(some.CountOf("last"), 5);
  EXPECT_EQ(some.CountOf("bad"), 0);
  EXPECT_EQ(some.CountOf("watch"), 0) << "not wanted";
}

// The counts of a few words are those that the whole file gives them, among
// lines that share their start, repeat a word, or hold a second tab.
TEST(WordCountsTest, TheWantedWordsCountAsInTheWholeFile) {
  TempDir temp;
  const std::string path = temp.Write(
      "counts.txt", "apples\t9\napp\t3\r\napple\t7\napplet\nap\tple\t5\napple\t2\na\t1\n\t4\nb\t8");
  const std::vector<std::string> wanted = {"app", "apple", "applet", "ap", "a", "", "ap\tple", "b"};
  const WordCounts all = WordCounts::Read(path);
  const WordCounts some = WordCounts::Read(path, wanted);
  // The two ways of reading are compared only with each other, so this does not fix which of the
  // two "apple" lines counts.
  for (const std::string& word : wanted) EXPECT_EQ(some.CountOf(word), all.CountOf(word)) << word;
  EXPECT_EQ(some.CountOf("apples"), 0) << "not wanted";
}

TEST(WordCountsTest, TheBundledCountsKnowCommonWordsAndNotRareOnes) {
  const WordCounts counts = WordCounts::Read(ProgramDirectory() + kWordCountsFile);
  EXPECT_EQ(counts.CountOf("watch"), 16831);
  for (const char* rare : {"blain", "vizor", "jells"}) EXPECT_EQ(counts.CountOf(rare), 0) << rare;
}

// Hardness is the base-2 logarithm of the candidates less the mean Zipf of the words. 16
// candidates with cat and dog give 4 - (6 + 4) / 2 = -1; an unknown word in place of dog lowers
// the mean to 3 and gives 1. Words are looked up in either case.
TEST(WordCountsTest, HardnessGrowsWithTheCandidatesAndTheRarityOfTheWords) {
  TempDir temp;
  const WordCounts counts = WordCounts::Read(temp.Write("counts.txt", "cat\t51000\ndog\t510\n"));
  // Zipf: cat 6, dog 4, an unknown word 0.
  EXPECT_NEAR(Hardness(16, {"CAT", "DOG"}, counts), 4 - 5, 1e-9);
  EXPECT_NEAR(Hardness(32, {"cat", "dog"}, counts), 5 - 5, 1e-9);
  EXPECT_NEAR(Hardness(16, {"CAT", "EMU"}, counts), 4 - 3, 1e-9);
  const LevelBands bands = *BandsOf(5);
  // The start of a band belongs to the harder level, so a value just below mediumFrom is still
  // easy.
  EXPECT_EQ(LevelOf(5, bands.mediumFrom - 0.01), PuzzleLevel::kEasy);
  EXPECT_EQ(LevelOf(5, bands.mediumFrom), PuzzleLevel::kMedium);
  EXPECT_EQ(LevelOf(5, bands.hardFrom), PuzzleLevel::kHard);
}

}  // namespace
}  // namespace vantrel
