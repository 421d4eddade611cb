// What a sheet is made of before it is drawn: the paper from the locale,
// page file names, formats by name, titles and the key's cells.

#include <gtest/gtest.h>
#include <stdlib.h>

#include "key_cells.h"
#include "page_file_names.h"
#include "sheet_format.h"
#include "sheet_options.h"
#include "sheet_title.h"

namespace vantrel {
namespace {

using Strings = std::vector<std::string>;

// LC_ALL outranks LC_PAPER, which outranks LANG. The first one that is set and not empty decides
// alone: with "C" in LC_ALL the paper is A4 although LC_PAPER says en_US, while an empty LC_ALL is
// passed over. The territory counts and the language does not, so es_US gives Letter and en_GB
// gives A4.
TEST(SheetDataTest, PaperFollowsTheFirstLocaleVariableThatIsSet) {
  struct Case {
    const char* all;
    const char* paper;
    const char* lang;
    Paper expected;
  };
  const Case cases[] = {
      {nullptr, nullptr, nullptr, Paper::A4},
      {nullptr, nullptr, "en_US.UTF-8", Paper::Letter},
      {nullptr, nullptr, "fr_CA", Paper::Letter},
      {nullptr, nullptr, "en_GB.UTF-8", Paper::A4},
      {nullptr, "de_DE.UTF-8", "en_US.UTF-8", Paper::A4},
      {nullptr, "en_CA.UTF-8@euro", "en_GB.UTF-8", Paper::Letter},
      {"", "en_US.UTF-8", nullptr, Paper::Letter},
      {"C", "en_US.UTF-8", nullptr, Paper::A4},
      {"es_US", "en_GB", nullptr, Paper::Letter},
      {nullptr, nullptr, "C.UTF-8", Paper::A4},
  };
  for (const Case& c : cases) {
    const auto set = [](const char* name, const char* value) {
      // A null must remove the variable, because the previous case or the caller's environment may
      // have left one; the 1 lets setenv replace such a value.
      value ? setenv(name, value, 1) : unsetenv(name);
    };
    set("LC_ALL", c.all);
    set("LC_PAPER", c.paper);
    set("LANG", c.lang);
    EXPECT_EQ(DefaultPaper(), c.expected)
        << (c.all ? c.all : "-") << " " << (c.paper ? c.paper : "-") << " "
        << (c.lang ? c.lang : "-");
  }
  EXPECT_EQ(ParsePaper("A4"), Paper::A4);
  EXPECT_EQ(ParsePaper("Letter"), Paper::Letter);
  // An unknown name gives no paper instead of falling back to the locale's.
  EXPECT_EQ(ParsePaper("legal"), std::nullopt);
}

// A single page keeps the name as given. With more pages, numbers from 1 go before the last dot of
// the file name, and a dot in a folder name, as in "a.b/sheet", starts no extension.
TEST(SheetDataTest, PageFilesAreNumberedBeforeTheExtension) {
  EXPECT_EQ(PageFileNames("s.svg", 1), Strings({"s.svg"}));
  EXPECT_EQ(PageFileNames("out/s.svg", 2), Strings({"out/s-1.svg", "out/s-2.svg"}));
  EXPECT_EQ(PageFileNames("a.b/sheet", 2), Strings({"a.b/sheet-1", "a.b/sheet-2"}));
  // A dot that begins the file name starts no extension either, so the number goes at the end.
  EXPECT_EQ(PageFileNames("dir/.png", 2), Strings({"dir/.png-1", "dir/.png-2"}));
  EXPECT_EQ(PageFileNames("x.tar.png", 3)[2], "x.tar-3.png");
}

TEST(SheetDataTest, TheFormatIsTheExtensionsInAnyCase) {
  EXPECT_EQ(FormatOfName("book.pdf"), SheetFormat::Pdf);
  EXPECT_EQ(FormatOfName("BOOK.SVG"), SheetFormat::Svg);
  EXPECT_EQ(FormatOfName("p.Png"), SheetFormat::Png);
  EXPECT_EQ(FormatOfName("book.ps"), std::nullopt);
  // Without a dot the name has no extension, even if it spells a format.
  EXPECT_EQ(FormatOfName("pdf"), std::nullopt);
}

// The arguments are the sheet's title, the puzzle's title, the puzzle's number and the count of
// puzzles. A sheet title covers all its puzzles, so it takes the number unless there is just one;
// a puzzle's own title stands without it.
TEST(SheetDataTest, TitlesPreferTheSheetsThenThePuzzlesOwn) {
  EXPECT_EQ(SheetTitle("", "", 3, 12), "Vantrel puzzle 3");
  EXPECT_EQ(SheetTitle("", "Stems", 3, 12), "Stems");
  EXPECT_EQ(SheetTitle("Club", "Stems", 3, 12), "Club 3");
  EXPECT_EQ(SheetTitle("Club", "", 1, 1), "Club");
}

// A marked cell holds the position of its word in the list, counted from 1, and 0 means that no
// word uses it.
TEST(SheetDataTest, EachWordTakesTheFirstFreeCellOfItsLetterInEveryRow) {
  using Cells = std::vector<std::vector<int>>;
  // Row 2 holds two A cells and row 3 two B cells: the first word takes the
  // left one, the second the other.
  EXPECT_EQ(KeyCells({"XYZ", "AAC", "BCB"}, {"XAB", "YAB", "ZCC"}),
            Cells({{1, 2, 3}, {1, 2, 3}, {1, 3, 2}}));
  // Words that are no solution leave cells unmarked.
  EXPECT_EQ(KeyCells({"XYZ", "AAC", "BCB"}, {"XAB", "YAB"}),
            Cells({{1, 2, 0}, {1, 2, 0}, {1, 0, 2}}));
  // Without words the result still has the shape of the grid.
  EXPECT_EQ(KeyCells({"XYZ", "AAC", "BCB"}, {}), Cells({{0, 0, 0}, {0, 0, 0}, {0, 0, 0}}));
}

}  // namespace
}  // namespace vantrel
