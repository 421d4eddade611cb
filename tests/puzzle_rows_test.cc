/*
 * Checks the text form of a puzzle: ParseRows with its exact fault messages, RowsWanted's
 * description of the expected form, and JoinRows as the way back to text.
 */
#include "puzzle_rows.h"

#include <gtest/gtest.h>

namespace vantrel {
namespace {

// The first row sets the size, so "ABC" lacks rows while "AB,CD" already fails on its width. A
// trailing comma opens a fourth, empty row, which is reported as a wrong number of rows, not as a
// short row. A space counts as a character: " DE" has the right width and fails on its content.
TEST(PuzzleRowsTest, TheStrictFormTakesCommaSeparatedSquaresOfCapitals) {
  const struct {
    const char* text;
    std::optional<tgrid> rows;
    const char* fault;
  } cases[] = {
      {"CAT,ORE,WEN", tgrid{"CAT", "ORE", "WEN"}, ""},
      {"ABGTW,UARLP,APTLA,SIILC,PESHN", PuzzleRows, ""},
      {"AAAAAAAA,BBBBBBBB,CCCCCCCC,DDDDDDDD,EEEEEEEE,FFFFFFFF,GGGGGGGG,HHHHHHHH",
       tgrid{"AAAAAAAA", "BBBBBBBB", "CCCCCCCC", "DDDDDDDD", "EEEEEEEE", "FFFFFFFF", "GGGGGGGG",
             "HHHHHHHH"},
       ""},
      {"", std::nullopt, "row 1 has 0 characters; a puzzle is 3 x 3 to 8 x 8"},
      {"AB,CD", std::nullopt, "row 1 has 2 characters; a puzzle is 3 x 3 to 8 x 8"},
      {"ABCDEFGHI", std::nullopt, "row 1 has 9 characters; a puzzle is 3 x 3 to 8 x 8"},
      {"ABC", std::nullopt, "it has 1 row, not 3"},
      {"ABC,DEF,GHI,", std::nullopt, "it has 4 rows, not 3"},
      {"ABC,DEFG,HIJ", std::nullopt, "row 2 has 4 characters, row 1 has 3"},
      {"ABC,DEF,GH", std::nullopt, "row 3 has 2 characters, row 1 has 3"},
      {"ABC,DEF,GH1", std::nullopt, "row 3 holds 1, not a capital A to Z"},
      {"ABC,dEF,GHI", std::nullopt, "row 2 holds d, not a capital A to Z"},
      {"ABC, DE,GHI", std::nullopt, "row 2 holds  , not a capital A to Z"},
  };
  for (const auto& c : cases) {
    // Fresh for each case, so an accepted text must leave it empty.
    std::string fault;
    EXPECT_EQ(ParseRows(c.text, &fault), c.rows) << c.text;
    EXPECT_EQ(fault, c.fault) << c.text;
  }
  // Only the first row's width counts here; a width outside 3 to 8 gets the general wording.
  EXPECT_EQ(RowsWanted("ABC,DE"), "three rows of three capitals A to Z separated by commas");
  EXPECT_EQ(RowsWanted("ABCDEFGH"), "eight rows of eight capitals A to Z separated by commas");
  EXPECT_EQ(RowsWanted("ABCDEFGHI,X"),
            "three to eight rows of as many capitals A to Z each, separated by commas");
}

TEST(PuzzleRowsTest, JoinRowsGivesWhatTheStrictFormReads) {
  EXPECT_EQ(JoinRows(PuzzleRows), "ABGTW,UARLP,APTLA,SIILC,PESHN");
  EXPECT_EQ(ParseRows(JoinRows(tgrid{"CAT", "ORE", "WEN"})), (tgrid{"CAT", "ORE", "WEN"}));
}

}  // namespace
}  // namespace vantrel
