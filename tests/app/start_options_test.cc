/*
 * Checks the path from command-line arguments to the first puzzle: ParseStartOptions sorts the
 * arguments into a StartOptions, and StartPuzzle turns its rows into a grid or reports them and
 * falls back to PuzzleRows. Parsing does not judge the rows, so bad ones come to light only in
 * StartPuzzle. The tests that call StartPuzzle first install a QtPrompts, so that the report is a
 * message box a ModalScript can answer and record.
 */
#include "start_options.h"

#include <gtest/gtest.h>

#include "modal_script.h"
#include "puzzle_rows.h"
#include "qt_prompts.h"

namespace vantrel {
namespace {

// Options with --rows alone.
StartOptions WithRows(std::optional<std::string> rows) {
  // No value means that --rows was not given, which is silent; an empty string means it was given
  // without rows, which is reported.
  StartOptions options;
  options.rows = std::move(rows);
  return options;
}

TEST(StartOptionsTest, ReadsVersionAndRowsAndLeavesTheRestToQt) {
  // --rows takes the next argument whatever it looks like, so "--rows --version" gives the rows
  // "--version" and leaves version false. At the end of the line it gives an empty string, and of
  // two the last wins.
  const struct {
    std::vector<std::string> arguments;
    bool version;
    std::optional<std::string> rows;
  } cases[] = {
      {{"Vantrel"}, false, std::nullopt},
      {{"Vantrel", "--version"}, true, std::nullopt},
      {{"Vantrel", "-iconic", "--rows", "ABGTW,UARLP,APTLA,SIILC,PESHN"},
       false,
       "ABGTW,UARLP,APTLA,SIILC,PESHN"},
      {{"Vantrel", "--rows", "--version"}, false, "--version"},
      {{"Vantrel", "--rows"}, false, ""},
      {{"Vantrel", "--rows", "A", "--rows", "B"}, false, "B"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.arguments));
    const StartOptions options = ParseStartOptions(c.arguments);
    EXPECT_EQ(options.version, c.version);
    EXPECT_EQ(options.rows, c.rows);
  }
}

TEST(StartOptionsTest, ReadsHelpAndCollectsWhatItDoesNotKnow) {
  const struct {
    std::vector<std::string> arguments;
    bool help;
    // Arguments expected back in the order given. "-iconic" is not among them, and neither is "R",
    // which --rows has consumed.
    std::vector<std::string> unknown;
  } cases[] = {
      {{"Vantrel", "--help"}, true, {}},
      {{"Vantrel", "-h", "-iconic"}, true, {}},
      {{"Vantrel", "--rows", "--help"}, false, {}},
      {{"Vantrel", "--bogus", "extra", "--rows", "R"}, false, {"--bogus", "extra"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.arguments));
    const StartOptions options = ParseStartOptions(c.arguments);
    EXPECT_EQ(options.help, c.help);
    EXPECT_EQ(options.unknown, c.unknown);
  }
  EXPECT_TRUE(StartUsage().starts_with("usage: Vantrel [--rows R1,...,RN]"));
}

TEST(StartOptionsTest, BadRowsAreReportedAndGiveTheBuiltInPuzzle) {
  QtPrompts prompts(nullptr);
  // The prompts object lives only as long as this test, so the previous one is kept here and put
  // back at the end.
  Prompts* previous = InstallPrompts(&prompts);
  const struct {
    std::optional<std::string> rows;
    tgrid puzzle;
    bool reported;
  } cases[] = {
      {std::nullopt, PuzzleRows, false},
      {"CHMZF,IOAEL,DUNBA,ENGRS,RDOAK", {"CHMZF", "IOAEL", "DUNBA", "ENGRS", "RDOAK"}, false},
      {"chmzf,ioael,dunba,engrs,rdoak", {"CHMZF", "IOAEL", "DUNBA", "ENGRS", "RDOAK"}, false},
      {"CHMZF,IOAEL,DUNBA,ENGRS", PuzzleRows, true},
      {"CHMZF IOAEL DUNBA ENGRS RDOAK", PuzzleRows, true},
      {"", PuzzleRows, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.rows.value_or("(none)"));
    // Accepted rows get an empty script, and the count of 0 below then shows that no box opened.
    ModalScript script;
    if (c.reported) script.Then(Click(QMessageBox::Ok));
    EXPECT_EQ(StartPuzzle(WithRows(c.rows)), c.puzzle);
    ASSERT_EQ(script.shown.size(), c.reported ? 1u : 0u);
    // Each reported case has rows, so *c.rows may be read here.
    if (c.reported) {
      EXPECT_EQ(script.shown[0].kind, "message box");
      EXPECT_TRUE(script.shown[0].text.startsWith(
          QString::fromStdString("The rows \"" + *c.rows + "\" are not a puzzle")))
          << script.shown[0].text.toStdString();
      EXPECT_TRUE(script.shown[0].text.endsWith("Vantrel starts with the built-in puzzle."));
    }
  }
  InstallPrompts(previous);
}

TEST(StartOptionsTest, RowsOfAnySizeStartThatPuzzleAndBadOnesSayWhy) {
  QtPrompts prompts(nullptr);
  Prompts* previous = InstallPrompts(&prompts);
  const tgrid eight = {"ABCEFGIM", "AISSHOHN", "NDCACLCE", "RRDUEATL",
                       "SPGOIXTI", "AILBOSIO", "ENENNDEI", "SSSSGGNE"};
  // The rows themselves set the size: three rows of three letters give a 3 x 3 grid, eight of
  // eight an 8 x 8 one.
  EXPECT_EQ(StartPuzzle(WithRows("CAT,ORE,WEN")), (tgrid{"CAT", "ORE", "WEN"}));
  EXPECT_EQ(StartPuzzle(WithRows(JoinRows(eight))), eight);

  ModalScript script({Click(QMessageBox::Ok)});
  EXPECT_EQ(StartPuzzle(WithRows("CAT,ORE,WE")), PuzzleRows);
  ASSERT_EQ(script.shown.size(), 1u);
  EXPECT_EQ(script.shown[0].text,
            "The rows \"CAT,ORE,WE\" are not a puzzle: row 3 has 2 characters, row 1 has 3. "
            "--rows needs three rows of three capitals A to Z separated by commas, such as "
            "ABGTW,UARLP,APTLA,SIILC,PESHN or CAT,ORE,WEN. Vantrel starts with the built-in "
            "puzzle.");
  InstallPrompts(previous);
}

}  // namespace
}  // namespace vantrel
