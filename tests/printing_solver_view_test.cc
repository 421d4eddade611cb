// The printer of vantrel-cli solve gathers its lines in a buffer and writes
// it in pieces; the text must be that of writing each line as it comes, in
// the same order, whatever the mix of calls and however often it flushes.

#include "printing_solver_view.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

namespace vantrel {
namespace {

TEST(PrintingSolverViewTest, PrintsWhatLineByLineWritingPrints) {
  std::ostringstream printed;
  std::string expected;
  const auto line = [&](const std::string& text) { expected += text + '\n'; };
  {
    PrintingSolverView view(printed);
    view.ClearPossibleWords();
    view.AddPossibleWord("DROPPED");
    view.ClearPossibleWords();
    view.AddPossibleWord("ALPHA");
    view.AddPossibleWord("");
    view.ShowMessage("The \"Possible words\" list has 2 words");
    view.PrintPossibles();
    line("ALPHA");
    line("");
    line("The \"Possible words\" list has 2 words");

    // Enough blocks to pass the flush size several times, with single lines
    // between them, and words longer than a block's usual ones.
    for (int n = 0; n < 20000; ++n) {
      const std::string tag = std::to_string(n);
      const TSolutionWords words = {"A" + tag, "B", std::string(n % 40, 'C'), "", "E" + tag};
      view.AddSolutionBlock(words);
      line("");
      line("Solution!");
      for (const std::string& word : words) line(word);
      if (n % 997 == 0) {
        view.AddSolutionLine("between " + tag);
        line("between " + tag);
      }
    }
    // A line longer than the whole buffer.
    view.AddSolutionLine(std::string(100000, 'L'));
    line(std::string(100000, 'L'));
    // Possibles printed again after solutions come after them.
    view.ShowMessage("later");
    view.PrintPossibles();
    line("ALPHA");
    line("");
    line("later");
  }
  EXPECT_EQ(printed.str(), expected);
}

TEST(PrintingSolverViewTest, FlushWritesEverythingGatheredSoFar) {
  std::ostringstream printed;
  PrintingSolverView view(printed);
  view.AddSolutionBlock({"ABCDE", "FGHIJ", "KLMNO", "PQRST", "UVWXY"});
  view.Flush();
  EXPECT_EQ(printed.str(), "\nSolution!\nABCDE\nFGHIJ\nKLMNO\nPQRST\nUVWXY\n");
  view.Flush();
  EXPECT_EQ(printed.str(), "\nSolution!\nABCDE\nFGHIJ\nKLMNO\nPQRST\nUVWXY\n");
}

}  // namespace
}  // namespace vantrel
