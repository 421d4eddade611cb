/*
 * Runs the puzzle solver against a view that records what it is told, and compares the record with
 * the expected text. A test builds a dictionary, calls FindPossibleWords to fill the solver's
 * candidates and then, where it checks solutions, SearchForSolutions, which works on the
 * candidates that the solver kept. The order of effects is read from the view's log, candidate
 * words from memo2 and solution lines from memo1.
 */
#include "solver.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dic_fixture.h"
#include "prompts.h"

namespace vantrel {
namespace {

// Records the solver's window effects in order.
class RecordingView : public SolverView {
 public:
  // Only the log notes this call; memo2 keeps its words, so a test that reads memo2 uses a fresh
  // view for each run.
  void ClearPossibleWords() override { log.push_back("memo2 clear"); }
  void AddPossibleWord(const std::string& word) override {
    log.push_back("memo2 " + word);
    memo2.push_back(word);
  }
  void ShowMessage(const std::string& text) override { log.push_back("message " + text); }
  void SetCursor(int shape) override { log.push_back("cursor " + std::to_string(shape)); }
  void EnableSearch() override { log.push_back("search enabled"); }
  void ClearSolutions() override {
    log.push_back("memo1 clear");
    memo1.clear();
  }
  // Solution lines stay out of the log, which shows only that memo1 was cleared.
  void AddSolutionLine(const std::string& line) override { memo1.push_back(line); }

  std::vector<std::string> log;
  std::vector<std::string> memo2;
  std::vector<std::string> memo1;
};

using Lines = std::vector<std::string>;

// The lines the solver writes for one solution: an empty line, the heading, then the words in the
// order of the top row's letters.
Lines Block(const Lines& words) {
  Lines block = {"", "Solution!"};
  block.insert(block.end(), words.begin(), words.end());
  return block;
}

// The columns of the default grid read from top to bottom. Each word has a cell of its own in
// every row, so the five together are a solution.
const Lines kColumns = {"auasp", "bapie", "grtis", "tlllh", "wpacn"};

// The whole log is compared, so an extra, missing or moved call fails. The words come only after
// the cursor is back at 0, the count follows the last word, and the search is enabled last.
TEST(SolverTest, PossibleWordsReachTheWindowInOrder) {
  auto dic = DicOfWords(kColumns);
  TPuzzleSolver solver;
  RecordingView view;
  solver.FindPossibleWords(*dic, view);
  EXPECT_EQ(view.log, (Lines{"memo2 clear", "cursor -11", "cursor 0", "memo2 clear", "memo2 AUASP",
                             "memo2 BAPIE", "memo2 GRTIS", "memo2 TLLLH", "memo2 WPACN",
                             "message The \"Possible words\" list has 5 words", "search enabled"}));
}

// A candidate has exactly one letter for each row, in row order. "auas" is too short and "auaspp"
// too long; "uaasp" fails at once, as the top row has no U, and "about" fails at row 2, which has
// no B.
TEST(SolverTest, CandidatesAreTheWordsTheRowsCanSpell) {
  struct Case {
    const char* name;
    Lines words;
    Lines candidates;
  };
  const Case cases[] = {
      {"grid columns", kColumns, {"AUASP", "BAPIE", "GRTIS", "TLLLH", "WPACN"}},
      // Built four times (two A cells in row 3, two I cells in row 4), held once.
      {"repeated letters", {"baaie"}, {"BAAIE"}},
      {"unspellable words", {"about", "zebra", "auas", "auaspp", "uaasp", "abase"}, {}},
      {"empty dictionary", {}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto dic = DicOfWords(c.words);
    TPuzzleSolver solver;
    RecordingView view;
    solver.FindPossibleWords(*dic, view);
    EXPECT_EQ(view.memo2, c.candidates);
    // The count comes just before the final "search enabled", and it is sent for an empty list
    // too.
    EXPECT_EQ(view.log.at(view.log.size() - 2), "message The \"Possible words\" list has " +
                                                    std::to_string(c.candidates.size()) + " words");
    EXPECT_EQ(view.log.back(), "search enabled");
  }
}

// The search between the two runs must not disturb the next listing, and a new listing must not
// clear the solutions shown. The log is emptied after the search so that it holds only the second
// listing.
TEST(SolverTest, SecondRunGivesTheSameListAndLeavesSolutionsAlone) {
  auto dic = DicOfWords(kColumns);
  TPuzzleSolver solver;
  RecordingView first, second;
  solver.FindPossibleWords(*dic, first);
  solver.SearchForSolutions(second);
  const Lines solutions = second.memo1;
  second.log.clear();
  solver.FindPossibleWords(*dic, second);
  EXPECT_EQ(second.log, first.log);
  EXPECT_EQ(second.memo1, solutions);
}

TEST(SolverTest, SearchFindsEverySolutionInOrder) {
  struct Case {
    const char* name;
    Lines words;
    Lines memo1;
  };
  // AUASE sorts before AUASP, so its block comes first. It uses the only E of row 5, which leaves
  // BAPIP to take the P; under AUASP it is the other way round, and BAPIE fits.
  Lines twoBlocks = Block({"AUASE", "BAPIP", "GRTIS", "TLLLH", "WPACN"});
  const Lines second = Block({"AUASP", "BAPIE", "GRTIS", "TLLLH", "WPACN"});
  twoBlocks.insert(twoBlocks.end(), second.begin(), second.end());
  const Case cases[] = {
      {"grid columns", kColumns, Block({"AUASP", "BAPIE", "GRTIS", "TLLLH", "WPACN"})},
      // Under AUASE, BAPIE marks rows 2 to 4 before its E is refused; BAPIP
      // must find those marks gone.
      {"two blocks", {"auasp", "bapie", "grtis", "tlllh", "wpacn", "auase", "bapip"}, twoBlocks},
      {"no word for W", {"auasp", "bapie", "grtis", "tlllh"}, {}},
      {"empty dictionary", {}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto dic = DicOfWords(c.words);
    TPuzzleSolver solver;
    RecordingView view;
    solver.FindPossibleWords(*dic, view);
    // These leftover lines must be gone after the search, even when it finds nothing.
    view.memo1 = {"Solution ", "word sets"};
    // The second run shows that a search uses up neither the candidates nor the grid, whose marked
    // cells must be restored by the end.
    for (int run = 0; run < 2; ++run) {
      solver.SearchForSolutions(view);
      EXPECT_EQ(view.memo1, c.memo1) << "run " << run;
      EXPECT_EQ(solver.Grid, PuzzleRows) << "run " << run;
    }
  }
}

// Blocks follow the top row, here C, D, A, B, E, while the candidate list is alphabetical. EEEEE
// is no candidate, since row 2 holds only A.
TEST(SolverTest, AnotherPuzzleIsSolvedTheSameWay) {
  const tgrid puzzle = {"CDABE", "AAAAA", "BBBBB", "CCCCC", "DDDDD"};
  auto dic = DicOfWords({"aabcd", "babcd", "cabcd", "dabcd", "eabcd", "eeeee"});
  TPuzzleSolver solver(puzzle);
  RecordingView view;
  solver.FindPossibleWords(*dic, view);
  EXPECT_EQ(view.memo2, (Lines{"AABCD", "BABCD", "CABCD", "DABCD", "EABCD"}));
  solver.SearchForSolutions(view);
  EXPECT_EQ(view.memo1, Block({"CABCD", "DABCD", "AABCD", "BABCD", "EABCD"}));
  EXPECT_EQ(solver.Grid, puzzle);
}

}  // namespace
}  // namespace vantrel
