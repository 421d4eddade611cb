// vantrel-cli at every puzzle size from 3 x 3 to 8 x 8: what `solve --rows`
// prints against the plain solve, the puzzles that `generate --size` makes,
// and the errors of rows that make no puzzle.

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <random>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "file_util.h"
#include "puzzle_rows.h"
#include "run_program.h"
#include "straightforward_solve.h"
#include "temp_dir.h"

namespace vantrel {
namespace {

const std::string kCli = ProgramDirectory() + "vantrel-cli";
const std::string kInsaneList = "/usr/share/dict/american-english-insane";

Outcome Cli(const Strings& args) { return RunProgram(kCli, args); }

std::string ReadFile(const std::string& name) {
  std::ifstream in(name, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// The word lists the solves run over: the bundled one, which the build packs
// into Full.Dic, and Debian's largest American list, packed here once.
struct WordList {
  std::string name;
  std::string dictionary;  // the packed file that solve opens
  std::set<std::string> words;
};

class AnySizeSolveTest : public testing::TestWithParam<int> {
 protected:
  static void SetUpTestSuite() {
    temp_ = new TempDir;
    lists_ = new std::vector<WordList>;
    lists_->push_back({"bundled", ProgramDirectory() + "Full.Dic",
                       WordsOfText(ReadFile(VANTREL_DATA_DIR "words.txt"))});
    const std::string insane = ReadFile(kInsaneList);
    if (insane.empty()) return;
    const std::string packed = temp_->Path("insane.dic");
    const Outcome pack = Cli({"pack", kInsaneList, packed, "--force"});
    ASSERT_EQ(pack.exitCode, 0) << pack.err;
    lists_->push_back({"insane", packed, WordsOfText(insane)});
  }
  static void TearDownTestSuite() {
    delete lists_;
    delete temp_;
  }

  static TempDir* temp_;
  static std::vector<WordList>* lists_;
};

TempDir* AnySizeSolveTest::temp_ = nullptr;
std::vector<WordList>* AnySizeSolveTest::lists_ = nullptr;

// A grid of `size` rows whose letters come from `alphabet`, drawn with
// repeats.
tgrid GridOfLetters(std::mt19937& random, int size, const std::string& alphabet) {
  std::uniform_int_distribution<size_t> letter(0, alphabet.size() - 1);
  tgrid grid(size);
  for (std::string& row : grid) {
    for (int column = 0; column < size; ++column) row += alphabet[letter(random)];
  }
  return grid;
}

// A grid made as the maker makes one, from `size` words of the list: so
// that it has candidates for every initial and at least one block.
tgrid GridOfWords(std::mt19937& random, int size, const std::vector<std::string>& words) {
  std::uniform_int_distribution<size_t> pick(0, words.size() - 1);
  tgrid grid(size);
  for (int n = 0; n < size; ++n) {
    const std::string& word = words[pick(random)];
    for (int row = 0; row < size; ++row) grid[row] += static_cast<char>(word[row] - ('a' - 'A'));
  }
  for (int row = 1; row < size; ++row) std::shuffle(grid[row].begin(), grid[row].end(), random);
  return grid;
}

// Thirty grids of each size over each list, ten of each kind: dense (the
// commonest letters, each row with repeats), sparse (any letter) and made of
// words, print what the plain solve prints.
TEST_P(AnySizeSolveTest, PrintsWhatTheStraightforwardSolvePrints) {
  const int size = GetParam();
  if (lists_->size() < 2)
    GTEST_SKIP() << kInsaneList << " is missing: scripts/setup.sh wamerican-insane";
  std::mt19937 random(20261225 + size);
  for (const WordList& list : *lists_) {
    std::vector<std::string> ofSize;
    for (const std::string& word : list.words) {
      if (word.size() == static_cast<size_t>(size)) ofSize.push_back(word);
    }
    int blocks = 0;
    for (int grid = 0; grid < 30; ++grid) {
      const tgrid rows = grid < 10   ? GridOfLetters(random, size, "EAISRNTOL")
                         : grid < 20 ? GridOfLetters(random, size, "ABCDEFGHIJKLMNOPQRSTUVWXYZ")
                                     : GridOfWords(random, size, ofSize);
      SCOPED_TRACE(list.name + " " + JoinRows(rows));
      const std::string expected = StraightforwardSolve(list.words, rows);
      const Outcome solved = Cli({"solve", "--dict", list.dictionary, "--rows", JoinRows(rows)});
      ASSERT_EQ(solved.exitCode, 0) << solved.err;
      ASSERT_EQ(solved.out, expected);
      for (size_t at = 0; (at = expected.find("\nSolution!\n", at)) != std::string::npos; ++at)
        ++blocks;
    }
    // The grids must reach solutions, not only empty searches.
    EXPECT_GE(blocks, 10) << list.name;
  }
}

std::vector<std::string> LinesOf(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// Ten puzzles of each size from the bundled answer words, each with exactly
// one solution, the one printed beside it.
TEST_P(AnySizeSolveTest, GeneratedPuzzlesSolveToTheirAnswerAlone) {
  const int size = GetParam();
  const Outcome run = Cli(
      {"generate", "--size", std::to_string(size), "--seed", "7", "--count", "10", "--answers"});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  const std::vector<std::string> lines = LinesOf(run.out);
  ASSERT_EQ(lines.size(), 10u) << run.out;
  const std::regex form("([A-Z]{" + std::to_string(size) + "}(,|\t)){" + std::to_string(size) +
                        "}[A-Z ]+\t[0-9]+\t\tlevel=(easy|medium|hard)\tsolutions=1");
  for (const std::string& line : lines) {
    ASSERT_TRUE(std::regex_match(line, form)) << line;
    const size_t tab = line.find('\t');
    const std::string rows = line.substr(0, tab);
    std::string words = line.substr(tab + 1, line.find('\t', tab + 1) - tab - 1);
    std::replace(words.begin(), words.end(), ' ', '\n');
    const Outcome solved = Cli({"solve", "--rows", rows});
    const size_t block = solved.out.find("\nSolution!");
    ASSERT_NE(block, std::string::npos) << line;
    EXPECT_EQ(solved.out.substr(block), "\nSolution!\n" + words + "\n") << line;
    // The top row holds the answers' initials in alphabetical order.
    std::string initials;
    for (const std::string& word : LinesOf(words)) initials += word[0];
    EXPECT_EQ(rows.substr(0, static_cast<size_t>(size)), initials) << line;
  }
}

INSTANTIATE_TEST_SUITE_P(Sizes, AnySizeSolveTest,
                         testing::Range(kMinPuzzleSize, kMaxPuzzleSize + 1),
                         [](const testing::TestParamInfo<int>& size) {
                           return std::to_string(size.param) + "x" + std::to_string(size.param);
                         });

// Rows that make no puzzle, or no size, are bad usage, with a message that
// says what was wanted and what is wrong.
TEST(AnySizeCliTest, RowsAndSizesOutsideThePuzzlesAreBadUsage) {
  const struct {
    Strings args;
    const char* message;
  } cases[] = {
      {{"solve", "--rows", "AB,CD"},
       "--rows needs three to eight rows of as many capitals A to Z each, separated by commas, not "
       "AB,CD: row 1 has 2 characters; a puzzle is 3 x 3 to 8 x 8"},
      {{"solve", "--rows", "ABCDEFGHI"},
       "--rows needs three to eight rows of as many capitals A to Z each, separated by commas, not "
       "ABCDEFGHI: row 1 has 9 characters; a puzzle is 3 x 3 to 8 x 8"},
      {{"solve", "--rows", "ABCD,EFGH,IJK,LMNO"},
       "--rows needs four rows of four capitals A to Z separated by commas, not "
       "ABCD,EFGH,IJK,LMNO: row 3 has 3 characters, row 1 has 4"},
      {{"solve", "--rows", "ABC,DEF"},
       "--rows needs three rows of three capitals A to Z separated by commas, not ABC,DEF: it has "
       "2 "
       "rows, not 3"},
      {{"solve", "--rows", "ABCDEF,GHIJKL,MNOPQR,STUVWX,YZABCD,EFGHIj"},
       "--rows needs six rows of six capitals A to Z separated by commas, not "
       "ABCDEF,GHIJKL,MNOPQR,STUVWX,YZABCD,EFGHIj: row 6 holds j, not a capital A to Z"},
      {{"generate", "--size", "2"}, "--size needs a whole number from 3 to 8, not 2"},
      {{"generate", "--size", "9"}, "--size needs a whole number from 3 to 8, not 9"},
      {{"generate", "--size", "five"}, "--size needs a whole number from 3 to 8, not five"},
  };
  for (const auto& c : cases) {
    const Outcome run = Cli(c.args);
    EXPECT_EQ(run.exitCode, 2) << c.message;
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err.rfind(std::string("vantrel-cli: ") + c.message + "\nusage: vantrel-cli", 0),
              0u)
        << run.err;
  }
}

}  // namespace
}  // namespace vantrel
