#include "candidate_scan.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "dic_fixture.h"
#include "random_entries.h"
#include "read_packed_text.h"
#include "solver.h"
#include "string_list_items.h"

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
  std::vector<std::string> list = ItemsOf(candidates);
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
    std::vector<std::string> actual = ItemsOf(solver.Candidates);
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
  std::vector<std::string> list = ItemsOf(candidates);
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
    std::vector<std::string> actual = ItemsOf(solver.Candidates);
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
    std::vector<std::string> list = ItemsOf(candidates);
    EXPECT_EQ(list, c.candidates);
  }
}

// Runs of entries that keep many bytes of the word before, as one initial of
// many words holds, with every line break and with what a packed file made
// elsewhere can hold: counts above the word before's length, entries out of
// order, the initial begun again, empty lines, lines with no flag byte,
// bytes of 128 and above inside words, and lines long enough to hold a word
// longer than the scan reads.
std::vector<std::string> RunEntries(std::mt19937& rng, int variant) {
  std::uniform_int_distribution<int> percent(0, 99), letter(0, 2), own(0, 4);
  std::vector<std::string> entries;
  const int count = 20 + variant * 7 % 900;
  std::string word;
  for (int n = 0; n < count; ++n) {
    const int roll = percent(rng);
    if (roll < 2 && variant % 2 == 1) {
      entries.emplace_back();  // an empty line
      continue;
    }
    if (roll < 4 && variant % 3 == 1) {
      entries.emplace_back("c" + std::string(1, static_cast<char>('a' + letter(rng))));
      continue;
    }
    if (roll < 6 && variant % 5 == 2) {
      // The initial again, below words already read.
      word = "a" + std::string(static_cast<size_t>(2 + own(rng)), 'a');
      for (size_t k = 1; k < word.size(); ++k) word[k] = static_cast<char>('a' + letter(rng));
      entries.push_back("\x80" + word);
      continue;
    }
    // Mostly all but the last byte or two, as in a list of many words.
    const int size = static_cast<int>(word.size());
    int shared = n == 0      ? 0
                 : roll < 98 ? std::max(1, size - 1 - roll % 2)
                             : std::min(size, 1 + percent(rng) % 4);
    if (roll < 8 && variant % 4 == 3) shared = 1 + percent(rng) % 15;  // maybe past the word
    const int ownBytes = n == 0 ? 3 + own(rng) : roll < 98 ? 1 + roll % 2 : own(rng);
    std::string rest(static_cast<size_t>(std::max(ownBytes, shared == 0 ? 1 : 0)), 'a');
    if (roll == 97 && variant % 6 == 1) rest.resize(static_cast<size_t>(420 + percent(rng)));
    for (char& c : rest) {
      c = static_cast<char>('a' + letter(rng));
      // A byte that reads as a flag byte of a small count.
      if (variant % 3 == 2 && percent(rng) < 3) c = static_cast<char>(0x80 | percent(rng) % 16);
    }
    if (n == count - 1 && variant % 5 == 0) rest = "z";  // a next initial
    word = word.substr(0, std::min<size_t>(static_cast<size_t>(shared), word.size())) + rest;
    entries.push_back(std::string(1, static_cast<char>(0x80 | (percent(rng) % 8) << 4 | shared)) +
                      rest);
  }
  return entries;
}

// The lines of a file of `entries`, with LF, CR LF, lone CR or mixed breaks,
// after `pad` bytes of a first entry, so that runs meet the 64-byte blocks
// at every offset.
std::string TextOf(const std::vector<std::string>& entries, int breaks, int pad) {
  static const char* const kBreaks[] = {"\n", "\r\n", "\r"};
  std::string text = "\x80" + std::string(static_cast<size_t>(pad), 'a') + kBreaks[breaks % 3];
  for (size_t e = 0; e < entries.size(); ++e) {
    text += entries[e];
    size_t kind =
        breaks < 3 ? static_cast<size_t>(breaks) : (e * 7 + static_cast<size_t>(breaks)) % 3;
    // An LF right after a lone CR would join it into one CR LF.
    if (kind == 0 && text.back() == '\r') kind = 2;
    text += kBreaks[kind];
  }
  return text;
}

// A scan of entries kept in a file's lines, which passes over runs a block
// at a time, finds the candidates, and the lookup's stop, that a scan of the
// same entries one by one finds.
TEST(CandidateScanTest, OverAFilesLinesTheScanFindsWhatItFindsEntryByEntry) {
  std::mt19937 rng(20261225);
  int found = 0, unscanned = 0;
  for (int variant = 0; variant < 400; ++variant) {
    std::vector<std::string> entries = RunEntries(rng, variant);
    if (variant % 12 == 0) {
      // A word whose C these rows lack, and a run long enough for the
      // scan to read lines, before the rest.
      std::vector<std::string> lead = {
          "\x80"
          "acaaaa"};
      for (int n = 0; n < 66000; ++n) {
        std::string own(5, 'a');
        for (char& c : own) c = static_cast<char>('a' + rng() % 3);
        lead.push_back("\x82" + own);
      }
      entries.insert(entries.begin(), lead.begin(), lead.end());
    }
    const std::string text = TextOf(entries, variant % 4, variant % 64);
    entries.insert(entries.begin(), text.substr(0, 1 + static_cast<size_t>(variant % 64)));
    auto byLines = std::make_unique<TDic>(false, kNoProgramDir);
    byLines->Entries = ReadPackedText(text);
    ASSERT_NE(byLines->Entries.Lines(), nullptr);
    byLines->RebuildLetterIndex();
    auto byEntries = DicOfEntries(entries);
    ASSERT_EQ(byLines->Entries, byEntries->Entries) << "variant " << variant;
    const int32_t aStart = byEntries->LetterStart()[0], bStart = byEntries->LetterStart()[1];
    // The same lines not scanned yet, as a mapped load leaves them, with
    // bytes after a 0 that the text does not hold.
    std::string bytes = text;
    if (variant % 3 == 2)
      bytes += std::string(1, '\0') +
               "\x80"
               "abbb\n\x81"
               "aa";
    auto byBytes = DicOfUnscannedText(bytes);
    const bool outdated = variant % 7 == 3 && bStart - aStart >= 2;
    if (outdated) {
      // A range that ends inside the initial, as an index that the entries
      // outdate may have it: the index of entries where 'b' starts halfway.
      std::vector<std::string> outdatedEntries = entries;
      const int32_t halfway = aStart + (bStart - aStart) / 2;
      outdatedEntries[static_cast<size_t>(halfway)] =
          "\x80"
          "b";
      for (TDic* dic : {byLines.get(), byEntries.get()}) {
        EntryList current = dic->Entries;
        dic->Entries = DicOfEntries(outdatedEntries)->Entries;
        dic->RebuildLetterIndex();
        dic->Entries = std::move(current);
        ASSERT_EQ(dic->LetterStart()[1], halfway);
      }
    }
    const size_t size = 3 + static_cast<size_t>(variant % 4);
    tgrid rows(static_cast<int>(size));
    for (std::string& row : rows) {
      for (size_t column = 0; column < size; ++column) {
        // Rows without C, some, so that runs keep a letter their row lacks.
        row += static_cast<char>('A' + rng() % (variant % 3 == 0 ? 2 : 3));
      }
    }
    rows[0][0] = 'A';
    std::string stopWord(size, 'a');
    for (size_t k = 1; k < size; ++k) stopWord[k] = static_cast<char>('a' + rng() % 3);
    SortedStringList fromLines, fromEntries;
    LookupStop lineStop, entryStop;
    lineStop.word = entryStop.word = stopWord;
    const bool scanned = ScanForCandidates(*byEntries, rows, 'A', fromEntries, &entryStop);
    ASSERT_EQ(ScanForCandidates(*byLines, rows, 'A', fromLines, &lineStop), scanned)
        << "variant " << variant;
    const std::vector<std::string> a = ItemsOf(fromLines), b = ItemsOf(fromEntries);
    ASSERT_EQ(a, b) << "variant " << variant;
    if (scanned) {
      EXPECT_EQ(lineStop.position, entryStop.position) << "variant " << variant;
      EXPECT_EQ(lineStop.previous, entryStop.previous) << "variant " << variant;
      EXPECT_EQ(lineStop.current, entryStop.current) << "variant " << variant;
    }
    // Without a stop to find, runs are passed over.
    SortedStringList plain;
    ASSERT_EQ(ScanForCandidates(*byLines, rows, 'A', plain), scanned) << "variant " << variant;
    std::vector<std::string> c = ItemsOf(plain);
    ASSERT_EQ(c, b) << "variant " << variant;
    // Lines not scanned yet, whose index is their own, read by bytes.
    if (!outdated) {
      SortedStringList fromBytes, plainFromBytes;
      LookupStop byteStop;
      byteStop.word = stopWord;
      ASSERT_EQ(ScanForCandidates(*byBytes, rows, 'A', fromBytes, &byteStop), scanned)
          << "variant " << variant;
      ASSERT_EQ(ScanForCandidates(*byBytes, rows, 'A', plainFromBytes), scanned)
          << "variant " << variant;
      ASSERT_EQ(ItemsOf(fromBytes), b) << "variant " << variant;
      ASSERT_EQ(ItemsOf(plainFromBytes), b) << "variant " << variant;
      ASSERT_FALSE(byBytes->Entries.Lines()->Scanned()) << "variant " << variant;
      if (scanned) {
        EXPECT_EQ(byteStop.position, entryStop.position) << "variant " << variant;
        EXPECT_EQ(byteStop.previous, entryStop.previous) << "variant " << variant;
        EXPECT_EQ(byteStop.current, entryStop.current) << "variant " << variant;
      }
    }
    found += static_cast<int>(b.size());
    unscanned += !scanned;
  }
  EXPECT_GT(found, 50) << "the rows should spell words often";
  EXPECT_GT(unscanned, 0) << "some lists should hold a word too long to scan";
}

// A dictionary whose lines are not scanned yet, as a mapped load leaves
// it, gives at every size the candidates and the cursor that the lookups
// give on the same lines scanned, and reads only what the scans of its top
// row's initials read to do so; asked afterwards, its letter index and
// figures are those of the lines. The text ends at its first byte 0,
// wherever that is.
TEST(CandidateScanTest, LinesNotScannedYetGiveWhatTheLinesScannedGive) {
  std::mt19937 rng(20261226);
  int found = 0, leftUnscanned = 0;
  for (int variant = 0; variant < 360; ++variant) {
    const int size = kMinPuzzleSize + variant % 6;
    const std::vector<std::string> entries = RandomEntries(rng, variant);
    std::string text = TextOf(entries, variant % 4, variant % 64);
    if (variant % 3 == 1) text.insert(rng() % (text.size() + 1), 1, '\0');
    if (variant % 3 == 2) text += std::string(1, '\0') + "\x80zzzzz\n\x80yyy";
    const bool anyForm = variant % 5 == 4;
    auto tested = DicOfUnscannedText(text, anyForm);
    auto reference = std::make_unique<TDic>(anyForm, kNoProgramDir);
    reference->Entries = ReadPackedText(text);
    reference->RebuildLetterIndex();
    std::uniform_int_distribution<int> letter(0,
                                              std::min(AlphabetOf(variant), size <= 5 ? 3 : 2) - 1);
    tgrid rows(size);
    for (std::string& row : rows) {
      for (int column = 0; column < size; ++column) row += static_cast<char>('A' + letter(rng));
    }
    SCOPED_TRACE("variant " + std::to_string(variant) + ", size " + std::to_string(size));
    // As the command line's solve does.
    SelectPuzzleWords(*tested, size);
    SelectPuzzleWords(*reference, size);
    TPuzzleSolver solver(rows);
    SilentSolverView view;
    solver.FindPossibleWords(*tested, view);
    leftUnscanned += !tested->Entries.Lines()->Scanned();
    const std::vector<std::string> expected = CandidatesByLookupsOfAnySize(*reference, rows);
    ASSERT_EQ(ItemsOf(solver.Candidates), expected);
    ASSERT_EQ(StateOf(*tested), StateOf(*reference));
    EXPECT_EQ(tested->LetterStart(), reference->LetterStart());
    EXPECT_EQ(tested->WordCount(), reference->WordCount());
    EXPECT_EQ(tested->MaxWordLength(), reference->MaxWordLength());
    EXPECT_EQ(tested->Flag6Count(), reference->Flag6Count());
    EXPECT_EQ(tested->Entries, reference->Entries);
    found += static_cast<int>(expected.size());
  }
  EXPECT_GT(found, 300) << "the grids should spell words often";
  EXPECT_GT(leftUnscanned, 200) << "most solves should read the lines by bytes alone";
}

// Runs that a block passes over whole only when every word in it is as long
// as it looks: a line that keeps more bytes than the word before it has is
// shorter, here of the puzzle's size. The size's word passed over bounds the
// word out of order after the run, which the lookups then do not find; the
// initial's last word, after it, they find.
TEST(CandidateScanTest, ARunPassedOverKeepsTheLengthsOfItsWords) {
  const tgrid rows = {"AAAAA", "ABABA", "ABABA", "ABABA", "ABABA"};
  struct Case {
    const char* name;
    std::vector<std::string> run;
  };
  const std::vector<Case> cases = {
      {"a count above the length inside the block",
       {"\x83",
        "\x84"
        "bb"}},
      {"a count above the length first in the block",
       {"\x82"
        "c",
        "\x84"
        "bb"}},
      {"a word of the puzzle's size",
       {"\x84"
        "b"}},
  };
  for (const char* lineBreak : {"\n", "\r\n", "\r"}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(c.name) + (lineBreak[0] == '\r' && lineBreak[1] ? ", CR LF" : ""));
      // A word that lacks its C, then a run long enough for the lines to
      // take over, then the case's run. The run's lines of five bytes with
      // CR LF put a CR in the last byte of each block.
      std::vector<std::string> entries = {
          "\x80"
          "aaaaa",
          "\x82"
          "cbbbbbb"};
      entries.insert(entries.end(), 66000,
                     "\x84"
                     "bb");
      const size_t runStart = entries.size();
      entries.insert(entries.end(), c.run.begin(), c.run.end());
      // Lines passed over to past the run's block, then the word out of
      // order, between "aaaaa" and the run's words.
      size_t bytes = 0;
      for (size_t e = runStart; e < entries.size(); ++e) {
        bytes += entries[e].size() + strlen(lineBreak);
      }
      while (bytes < 60) {
        entries.push_back(
            "\x84"
            "bbbb");
        bytes += entries.back().size() + strlen(lineBreak);
      }
      entries.push_back(
          "\x80"
          "aabbb");
      // The initial's last word, which a line miscounted would leave out.
      entries.push_back(
          "\x81"
          "bbbb");
      entries.push_back(
          "\x80"
          "b");
      std::string text;
      for (const std::string& e : entries) text += e + lineBreak;
      TDic byLines(false, kNoProgramDir);
      byLines.Entries = ReadPackedText(text);
      byLines.RebuildLetterIndex();
      SortedStringList candidates;
      ASSERT_TRUE(ScanForCandidates(byLines, rows, 'A', candidates));
      std::vector<std::string> found = ItemsOf(candidates);
      const std::vector<std::string> expected = {"AAAAA", "ABBBB"};
      EXPECT_EQ(found, expected);
      auto byEntries = DicOfEntries(entries);
      EXPECT_EQ(CandidatesByLookups(*byEntries, rows), expected);
    }
  }
}

// The scan of `entries` (initial A), followed by one entry of initial B, as
// the CR LF lines of a packed file, finds `expected` for `rows`, and so do
// the lookups over the same entries.
void ExpectTheLinesScanAsTheLookupsFind(std::vector<std::string> entries, const tgrid& rows,
                                        const std::vector<std::string>& expected) {
  entries.push_back(
      "\x80"
      "b");
  std::string text;
  for (const std::string& e : entries) text += e + "\r\n";
  TDic byLines(false, kNoProgramDir);
  byLines.Entries = ReadPackedText(text);
  byLines.RebuildLetterIndex();
  SortedStringList candidates;
  ASSERT_TRUE(ScanForCandidates(byLines, rows, 'A', candidates));
  std::vector<std::string> found = ItemsOf(candidates);
  EXPECT_EQ(found, expected);
  auto byEntries = DicOfEntries(entries);
  EXPECT_EQ(CandidatesByLookups(*byEntries, rows), expected);
}

// A run passed over by bytes counts against a word out of order after it
// only when it holds a word of the puzzle's size: the lookups, which decode
// every entry, then stop at that word and do not find the later one. Each
// run below keeps the C or the E that row 2 lacks; "abbbb" and "adbbb" come
// after them, out of order.
TEST(CandidateScanTest, OnAFilesLinesARunPassedOverCountsAgainstALaterWordAsItsWordsDo) {
  const tgrid rows = {"AAAAA", "ABDAB", "ABABA", "ABABA", "ABABA"};
  // A word of six letters that keeps `kept` at position 1, then a run of
  // words of six letters that keep it, one of five letters among them when
  // `withFive`: each run spans several blocks of 64 bytes.
  const auto run = [](char kept, bool withFive) {
    std::vector<std::string> entries = {std::string("\x80") + "a" + kept + "aaaa"};
    for (int n = 0; n < 40; ++n) {
      std::string own = {static_cast<char>('a' + n / 16 % 4), static_cast<char>('a' + n / 4 % 4),
                         static_cast<char>('a' + n % 4), 'b'};
      if (withFive && n == 20) own.pop_back();
      entries.push_back("\x82" + own);
    }
    return entries;
  };
  struct Case {
    const char* name;
    std::vector<std::vector<std::string>> parts;
    std::vector<std::string> candidates;
  };
  const std::vector<std::string> abbbb = {
      "\x80"
      "abbbb"};
  const std::vector<std::string> adbbb = {
      "\x80"
      "adbbb"};
  const std::vector<Case> cases = {
      {"no word of five letters in the run", {run('c', false), abbbb}, {"ABBBB"}},
      {"a word of five letters in the run", {run('c', true), abbbb}, {}},
      {"the higher run holds none, the lower one",
       {run('c', true), run('e', false), adbbb, abbbb},
       {"ADBBB"}},
      {"the higher run holds one", {run('c', false), run('e', true), adbbb, abbbb}, {}},
      {"both hold one, the word between them", {run('c', true), run('e', true), adbbb}, {}},
      {"neither holds one", {run('c', false), run('e', false), abbbb, adbbb}, {"ABBBB", "ADBBB"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<std::string> entries;
    for (const auto& part : c.parts) entries.insert(entries.end(), part.begin(), part.end());
    ExpectTheLinesScanAsTheLookupsFind(entries, rows, c.candidates);
  }
}

// What ends a run passed over by bytes is a line's start, whatever bytes the
// lines hold, and a word too long to scan inside a run is still met.
TEST(CandidateScanTest, OnAFilesLinesARunEndsAtTheLinesThatTheLookupsDecode) {
  const tgrid rows = {"AAAAA", "ABDBA", "ABABA", "ABABA", "ABABA"};
  struct Case {
    const char* name;
    std::vector<std::string> inside;  // lines amid the run
    bool scanned;
  };
  const std::vector<Case> cases = {
      {"an empty line", {""}, true},
      {"a line whose first byte is a letter of a small count", {"abbbb"}, true},
      {"a line whose first byte is a letter of a large count", {"obbbb"}, true},
      {"a byte of a small count inside a word",
       {"\x82"
        "b\x81"
        "bb"},
       true},
      {"a line of 470 bytes, its word of 471 letters", {"\x82" + std::string(469, 'b')}, true},
      {"a word too long to scan", {"\x82" + std::string(479, 'b')}, false},
  };
  for (const char* lineBreak : {"\n", "\r\n", "\r"}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(c.name) + ", break " + std::to_string(lineBreak[0]) +
                   (lineBreak[1] != 0 ? " LF" : ""));
      // "acaaaa" keeps the C its row lacks, and so do the lines after it, up
      // to the case's and past it.
      std::vector<std::string> entries = {
          "\x80"
          "acaaaa"};
      entries.insert(entries.end(), 30,
                     "\x82"
                     "aabb");
      entries.insert(entries.end(), c.inside.begin(), c.inside.end());
      // "acaaa" is of the puzzle's size: the lookups stop at it, and not
      // at "abbbb", which they do not find.
      for (const char* tail : {"\x82"
                               "aaa",
                               "\x80"
                               "abbbb",
                               "\x80"
                               "adaaa",
                               "\x84"
                               "b",
                               "\x80"
                               "b"}) {
        entries.push_back(tail);
      }
      std::string text;
      for (const std::string& e : entries) text += e + lineBreak;
      TDic byLines(false, kNoProgramDir);
      byLines.Entries = ReadPackedText(text);
      byLines.RebuildLetterIndex();
      SortedStringList candidates;
      ASSERT_EQ(ScanForCandidates(byLines, rows, 'A', candidates), c.scanned);
      std::vector<std::string> found = ItemsOf(candidates);
      auto byEntries = DicOfEntries(entries);
      const std::vector<std::string> expected =
          c.scanned ? CandidatesByLookups(*byEntries, rows) : std::vector<std::string>{};
      EXPECT_EQ(found, expected);
      if (c.scanned) {
        EXPECT_FALSE(expected.empty());
      }
    }
  }
}

// After a word whose first letters all fit, the lines that keep all of them
// are passed over only where their one word of the puzzle's size, those
// letters alone, is one the lookups do not find.
TEST(CandidateScanTest, OnAFilesLinesTheLinesAfterAWordThatFitsAreReadWhereTheyHoldACandidate) {
  const tgrid rows = {"AAAAA", "ABABA", "ABABA", "ABABA", "ABABA"};
  struct Case {
    const char* name;
    std::vector<std::string> entries;
    std::vector<std::string> candidates;
  };
  const std::vector<Case> cases = {
      {"its letters alone after a longer word",
       {"\x80"
        "abbbba",
        "\x85"},
       {"ABBBB"}},
      {"its letters alone again after the word",
       {"\x80"
        "abbbb",
        "\x85"
        "a",
        "\x85",
        "\x85"
        "ab"},
       {"ABBBB"}},
      {"a longer word, then one that keeps fewer letters",
       {"\x80"
        "abbba",
        "\x85"
        "bb",
        "\x84"
        "b"},
       {"ABBBA", "ABBBB"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ExpectTheLinesScanAsTheLookupsFind(c.entries, rows, c.candidates);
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
