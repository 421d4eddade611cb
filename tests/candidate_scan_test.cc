#include "candidate_scan.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <random>
#include <string>
#include <vector>

#include "dic_fixture.h"
#include "random_entries.h"
#include "solver.h"

namespace vantrel {
namespace {

// What a caller can see of a dictionary's cursor and range.
struct DicState {
  int32_t position;
  std::string currentWord, previousWord;
  char fromLetter, toLetter;
  uint8_t minLength, maxLength;
  std::array<uint8_t, 4> savedRange;

  bool operator==(const DicState&) const = default;
};

DicState StateOf(const TDic& dic) {
  return {dic.Position(), dic.CurrentWord(), dic.PreviousWord(), dic.FromLetter,
          dic.ToLetter,   dic.MinLength,     dic.MaxLength,      dic.SavedRange};
}

// The candidates as plainly as they can be found: a lookup of every string
// that takes one letter from each row, the top row's column changing slowest.
std::vector<std::string> CandidatesByLookups(TDic& dic, const tgrid& rows) {
  SortedStringList candidates;
  std::string word(5, ' ');
  for (int n = 0; n < 3125; ++n) {
    for (int row = 4, rest = n; row >= 0; --row, rest /= 5) word[row] = rows[row][rest % 5];
    int32_t index;
    if (dic.IsWord(word) && !candidates.Find(word, index)) candidates.Add(word);
  }
  std::vector<std::string> list;
  for (int32_t i = 0; i < candidates.Count(); ++i) list.push_back(candidates[i]);
  return list;
}

tgrid RandomRows(std::mt19937& rng, int alphabet) {
  std::uniform_int_distribution<int> letter(0, alphabet - 1);
  tgrid rows;
  for (std::string& row : rows) {
    for (int column = 0; column < 5; ++column) row += static_cast<char>('A' + letter(rng));
  }
  return rows;
}

// The solver's candidates, the dictionary's cursor after them, and the
// view's log match those of the lookups, on lists this program packs and on
// lists bent in every way a packed file made elsewhere can be.
TEST(CandidateScanTest, CandidatesMatchALookupOfEveryString) {
  std::mt19937 rng(20261222);
  int scanned = 0, found = 0;
  for (int variant = 0; variant < 300; ++variant) {
    const std::vector<std::string> entries = RandomEntries(rng, variant);
    const bool anyForm = variant % 5 == 4;
    auto tested = DicOfEntries(entries, anyForm);
    auto reference = DicOfEntries(entries, anyForm);
    // Some runs start from a range of the window's, some from a cursor in
    // the middle of one, some from an index that the entries outdate.
    if (variant % 3 == 1) {
      for (TDic* dic : {tested.get(), reference.get()}) {
        dic->SelectRange('a', 5, 'z', 5);
        std::string w;
        bool a, b, c;
        dic->NextInRange(w, a, b, c);
      }
    } else if (variant % 7 == 2) {
      // Half the entries kept, the letter index left as it was.
      for (TDic* dic : {tested.get(), reference.get()}) {
        dic->Entries.Clear();
        for (size_t e = 0; e < entries.size() / 2; ++e) dic->Entries.Add(entries[e]);
      }
    }
    const tgrid rows = RandomRows(rng, AlphabetOf(variant) + (variant % 4 == 3 ? 1 : 0));

    TPuzzleSolver solver(rows);
    SilentSolverView view;
    for (const char initial : rows[0]) {
      SortedStringList ignored;
      scanned += ScanForCandidates(*tested, rows, initial, ignored);
    }
    solver.FindPossibleWords(*tested, view);
    std::vector<std::string> actual;
    for (int32_t i = 0; i < solver.Candidates.Count(); ++i) actual.push_back(solver.Candidates[i]);
    const std::vector<std::string> expected = CandidatesByLookups(*reference, rows);
    ASSERT_EQ(actual, expected) << "variant " << variant;
    ASSERT_EQ(StateOf(*tested), StateOf(*reference)) << "variant " << variant;
    found += static_cast<int>(expected.size());
  }
  EXPECT_GT(scanned, 300) << "the scan should answer for many initials";
  EXPECT_GT(found, 300) << "the grids should spell words often";
}

// The candidates of rows of any size by lookups: every string of one of each
// row's letters, each string once, and last the string of the last column,
// the last that a lookup of every choice of cells would look up, which
// leaves the cursor.
std::vector<std::string> CandidatesByLookupsOfAnySize(TDic& dic, const tgrid& rows) {
  std::vector<std::string> letters;
  for (const std::string& row : rows) {
    std::string distinct;
    for (const char c : row) {
      if (distinct.find(c) == std::string::npos) distinct += c;
    }
    letters.push_back(distinct);
  }
  SortedStringList candidates;
  std::string word(rows.size(), ' ');
  auto extend = [&](auto& self, size_t row) -> void {
    if (row == rows.size()) {
      if (dic.IsWord(word)) candidates.Add(word);
      return;
    }
    for (const char c : letters[row]) {
      word[row] = c;
      self(self, row + 1);
    }
  };
  extend(extend, 0);
  std::string last;
  for (const std::string& row : rows) last += row.back();
  dic.IsWord(last);
  std::vector<std::string> list;
  for (int32_t i = 0; i < candidates.Count(); ++i) list.push_back(candidates[i]);
  return list;
}

// At every size, the scan gives what the lookups give and leaves the cursor
// where they leave it, on the same bent lists as at size 5.
TEST(CandidateScanTest, AtEverySizeTheCandidatesAndTheCursorAreThoseOfTheLookups) {
  std::mt19937 rng(20261225);
  int found = 0;
  for (int variant = 0; variant < 360; ++variant) {
    const int size = kMinPuzzleSize + variant % 6;
    const std::vector<std::string> entries = RandomEntries(rng, variant);
    auto tested = DicOfEntries(entries, variant % 5 == 4);
    auto reference = DicOfEntries(entries, variant % 5 == 4);
    // Few letters a row keep the lookups of every string few at 8 x 8.
    std::uniform_int_distribution<int> letter(0,
                                              std::min(AlphabetOf(variant), size <= 5 ? 3 : 2) - 1);
    tgrid rows(size);
    for (std::string& row : rows) {
      for (int column = 0; column < size; ++column) row += static_cast<char>('A' + letter(rng));
    }
    TPuzzleSolver solver(rows);
    SilentSolverView view;
    solver.FindPossibleWords(*tested, view);
    std::vector<std::string> actual;
    for (int32_t i = 0; i < solver.Candidates.Count(); ++i) actual.push_back(solver.Candidates[i]);
    const std::vector<std::string> expected = CandidatesByLookupsOfAnySize(*reference, rows);
    ASSERT_EQ(actual, expected) << "variant " << variant << ", size " << size;
    ASSERT_EQ(StateOf(*tested), StateOf(*reference)) << "variant " << variant << ", size " << size;
    found += static_cast<int>(expected.size());
  }
  EXPECT_GT(found, 300) << "the grids should spell words often";
}

// A string is found when the first five-letter word that does not order
// before it, decoded from its initial's first entry, is the string itself; a
// word past the initial ends the lookups that reach it.
TEST(CandidateScanTest, OnAListOutOfOrderTheCandidatesAreWhatTheLookupsFind) {
  const tgrid rows = {"ABCDE", "ABCDE", "ABCDE", "ABCDE", "ABCDE"};
  struct Case {
    const char* name;
    std::vector<std::string> entries;
    std::vector<std::string> candidates;
  };
  const std::vector<Case> cases = {
      {"packed here",
       {"\x80"
        "abbed",
        "\x85"
        "s",
        "\x82"
        "cde",
        "\x80"
        "b"},
       {"ABBED", "ABCDE"}},
      {"repeated word",
       {"\x80"
        "abbed",
        "\x85",
        "\x80"
        "b"},
       {"ABBED"}},
      {"same first own byte, higher",
       {"\x80"
        "abcdb",
        "\x82"
        "cdc"},
       {"ABCDB", "ABCDC"}},
      {"same first own byte, lower",
       {"\x80"
        "abcdc",
        "\x82"
        "cdb"},
       {"ABCDC"}},
      {"descends, then passes the greatest",
       {"\x80"
        "abcdd",
        "\x80"
        "abcda",
        "\x80"
        "abcde"},
       {"ABCDD", "ABCDE"}},
      {"lower initial inside",
       {"\x80"
        "Abbey",
        "\x80"
        "abcde"},
       {"ABCDE"}},
      {"byte past z inside",
       {"\x80"
        "abcde",
        "\x80"
        "\xE9",
        "\x81"
        "bcdd",
        "\x80"
        "abcee"},
       {"ABCDE"}},
      {"empty entries",
       {"",
        "\x80"
        "abcdd",
        "",
        "\x80"
        "abcde"},
       {"ABCDD", "ABCDE"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto dic = DicOfEntries(c.entries);
    SortedStringList candidates;
    EXPECT_TRUE(ScanForCandidates(*dic, rows, 'A', candidates));
    std::vector<std::string> list;
    for (int32_t i = 0; i < candidates.Count(); ++i) list.push_back(candidates[i]);
    EXPECT_EQ(list, c.candidates);
  }
}

// Where the scan does not answer, the lookups do.
TEST(CandidateScanTest, AStaleIndexOrAVeryLongWordIsLeftToTheLookups) {
  const tgrid rows = {"ABCDE", "ABCDE", "ABCDE", "ABCDE", "ABCDE"};
  SortedStringList candidates;
  auto longWord = DicOfWords({"abcde", "ab" + std::string(500, 'c')});
  EXPECT_FALSE(ScanForCandidates(*longWord, rows, 'A', candidates));
  auto stale = DicOfWords({"abcde"});
  stale->IndexStale = true;
  EXPECT_FALSE(ScanForCandidates(*stale, rows, 'A', candidates));
  EXPECT_EQ(candidates.Count(), 0);
}

}  // namespace
}  // namespace vantrel
