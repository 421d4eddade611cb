// The printer of vantrel-cli solve gathers its lines in a buffer and writes
// it in pieces; the text must be that of writing each line as it comes, in
// the same order, whatever the mix of calls and however often it flushes.

#include "printing_solver_view.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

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

// Blocks in batches, as the lines of their candidates, many times the flush
// size: short words, the longest that fit one fixed-size move, and words
// longer than the whole buffer; and words all of one length: of the blocks'
// size, as a solve finds them, and the longest that fit one move.
TEST(PrintingSolverViewTest, PrintsBatchesOfBlocksAsTheirWords) {
  const std::vector<std::vector<std::string>> cases = {
      {"ALPHA", "BETA", "", "GAMMAS", "DELTA"},
      {"ALPHA", std::string(15, 'O'), "", "G", "DELTA"},
      {"ALPHA", "BETA", "", std::string(70000, 'G'), "DELTA"},
      {"ALP", "BRA", "DEL", "GAM", "OME"},
      {std::string(15, 'A'), std::string(15, 'B'), std::string(15, 'C'), std::string(15, 'D'),
       std::string(15, 'E')},
  };
  for (const std::vector<std::string>& words : cases) {
    SCOPED_TRACE(words[3].substr(0, 10));
    std::string text;
    std::vector<uint32_t> lineStart;
    size_t longest = 0;
    size_t shortest = SIZE_MAX;
    for (const std::string& word : words) {
      lineStart.push_back(static_cast<uint32_t>(text.size()));
      text += word + "\n";
      longest = std::max(longest, word.size() + 1);
      shortest = std::min(shortest, word.size() + 1);
    }
    lineStart.push_back(static_cast<uint32_t>(text.size()));
    text.append(SolutionBlocks::kReadable, '\0');
    std::vector<int32_t> chosen;
    for (int b = 0; b < 9000; ++b) {
      for (int n = 0; n < 3; ++n) chosen.push_back((b + n * (b % 3 == 0 ? 1 : 2)) % 5);
    }
    std::ostringstream printed, expected;
    {
      PrintingSolverView view(printed);
      PrintingSolverView reference(expected);
      view.AddSolutionBlocks({3, chosen.size() / 3, chosen.data(), text.data(), lineStart.data(),
                              longest, shortest == longest ? longest : 0});
      for (size_t b = 0; b < chosen.size(); b += 3) {
        reference.AddSolutionBlock({words[chosen[b]], words[chosen[b + 1]], words[chosen[b + 2]]});
      }
    }
    EXPECT_EQ(printed.str(), expected.str());
  }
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
