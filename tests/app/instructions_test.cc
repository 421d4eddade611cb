/*
 * Holds the figures quoted in kInstructions against a real run of the solver on Full.Dic in the
 * program's directory. A helper pulls each number out of the prose by regular expression, and a
 * stub view tallies what the solver reports. The dictionary is loaded first, then the words are
 * listed and then the search runs, which is handed no dictionary of its own.
 */
#include "instructions.h"

#include <gtest/gtest.h>

#include <map>
#include <regex>
#include <string>

#include "dic.h"
#include "file_util.h"
#include "solver.h"

namespace vantrel {
namespace {

// Counts what the solver shows.
class CountingView : public SolverView {
 public:
  void ClearPossibleWords() override {}
  void AddPossibleWord(const std::string&) override { ++words; }
  void ShowMessage(const std::string& text) override { message = text; }
  void SetCursor(int) override {}
  void EnableSearch() override {}
  void ClearSolutions() override {}
  void AddSolutionLine(const std::string& line) override { solutions += line == "Solution!"; }

  int words = 0;
  int solutions = 0;
  std::string message;
};

// The number that group 1 of `pattern` finds in the text, written in digits
// (with thousands separated by commas) or as a word.
int NumberIn(const std::string& text, const char* pattern) {
  static const std::map<std::string, int> kWords = {
      {"no", 0},  {"one", 1},   {"two", 2},   {"three", 3}, {"four", 4}, {"five", 5},
      {"six", 6}, {"seven", 7}, {"eight", 8}, {"nine", 9},  {"ten", 10}};
  std::smatch match;
  if (!std::regex_search(text, match, std::regex(pattern))) {
    // This is what fails the test: the -1 returned next would pass an "at most" comparison.
    ADD_FAILURE() << "no match for " << pattern;
    return -1;
  }
  std::string number = match[1];
  if (auto word = kWords.find(number); word != kWords.end()) return word->second;
  // std::stoi stops at the first character that is not a digit, so "3,125" would otherwise be read
  // as 3.
  std::erase(number, ',');
  return std::stoi(number);
}

TEST(InstructionsTest, FiguresHoldForTheBundledDictionary) {
  std::string text = kInstructions;
  // The patterns contain plain spaces, so a phrase broken across two lines would not match without
  // this.
  std::replace(text.begin(), text.end(), '\n', ' ');

  TDic dic(false, ProgramDirectory());
  dic.OpenDictionary(ProgramDirectory() + "Full.Dic");
  ASSERT_TRUE(dic.Loaded);
  TPuzzleSolver solver;
  solver.Reset();
  CountingView view;
  solver.FindPossibleWords(dic, view);
  solver.SearchForSolutions(view);

  EXPECT_EQ(NumberIn(text, R"(\(([\d,]+)\) ways to pick)"), 5 * 5 * 5 * 5 * 5);
  EXPECT_EQ(NumberIn(text, R"(of which only (\w+) are words)"), solver.Candidates.Count());
  EXPECT_EQ(NumberIn(text, R"(finds these (\w+) words)"), solver.Candidates.Count());
  EXPECT_EQ(view.words, solver.Candidates.Count());
  EXPECT_EQ(view.message,
            "The \"Possible words\" list has " + std::to_string(view.words) + " words");
  EXPECT_EQ(NumberIn(text, R"(finds (\w+) solutions?,)"), view.solutions);
  // This figure is a part of the solutions found, so it may be lower than their count but not
  // higher.
  EXPECT_LE(NumberIn(text, R"(only (\w+) of which consists)"), view.solutions);
}

}  // namespace
}  // namespace vantrel
