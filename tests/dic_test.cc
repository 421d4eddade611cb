/*
 * Checks the letter index, the range iteration and the word lookup of TDic on small lists held in
 * memory, with no dictionary file involved. In the usual path a fixture packs the words and
 * rebuilds the index, SelectRange places the cursor, and Drain calls NextInRange until the range
 * ends. Lookups move the same cursor, so the order of calls within a test matters. The well-formed
 * lists are compared with answers worked out by plain scans or written by hand. The later tests
 * spell packed entries out byte by byte, to fix what happens when the entries break the packing
 * rules.
 */
#include "dic.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "dic_fixture.h"
#include "pack_word_list.h"

namespace vantrel {
namespace {

// Words from a to y with no x word, so that a missing initial and a list
// ending before z are both present.
const std::vector<std::string> kWords = {
    "a",     "aback", "abbey", "abbot", "apple", "baker", "brain", "cat",   "catalog", "dog",
    "dogma", "eagle", "glass", "tulip", "twine", "wagon", "watch", "wring", "yacht",   "yield"};

// The first index whose word's initial is at or after `letter`.
int32_t ReferenceStart(const std::vector<std::string>& sorted, char letter) {
  // A plain scan that shares nothing with the index it checks. With kWords, x gives 18, the place
  // of "yacht", because no word starts with x.
  auto it = std::find_if(sorted.begin(), sorted.end(),
                         [&](const std::string& w) { return w[0] >= letter; });
  // When no word qualifies, the iterator is end() and the result is the word count: 20 for both z
  // and '{' with kWords.
  return static_cast<int32_t>(it - sorted.begin());
}

// Before any range is selected there is nothing to deliver, and the cursor
// stands before the first entry.
TEST(DicTest, ANewDictionaryDeliversNothing) {
  TDic dic(false, kNoProgramDir);
  EXPECT_EQ(dic.Position(), -1);
  EXPECT_TRUE(Drain(dic).empty());
}

TEST(DicTest, EmptyListIndexesToZeroAndFindsNothing) {
  auto dic = DicOfWords({});
  // The braces zero all 27 elements, so this also requires the slot past z to hold 0, the count of
  // an empty list.
  EXPECT_EQ(dic->LetterStart(), (std::array<int32_t, 27>{}));
  EXPECT_EQ(dic->MaxWordLength(), 0);
  EXPECT_EQ(dic->WordCount(), 0);
  EXPECT_FALSE(dic->IndexStale);
  dic->SelectRange('a', 1, 'z', 255);
  EXPECT_TRUE(Drain(*dic).empty());
  EXPECT_FALSE(dic->IsWord("a"));
}

TEST(DicTest, LetterIndexMatchesReference) {
  auto dic = DicOfWords(kWords);
  // '{' follows 'z' in ASCII, so the loop covers 27 slots. The last one holds the end of the z
  // words, which lets each letter's words be bounded by its own slot and the next.
  for (char letter = 'a'; letter <= '{'; ++letter) {
    EXPECT_EQ(dic->LetterStart()[TDic::LetterSlot(letter)], ReferenceStart(kWords, letter))
        << letter;
  }
  EXPECT_EQ(dic->WordCount(), static_cast<int32_t>(kWords.size()));
  EXPECT_EQ(dic->MaxWordLength(), 7);
}

TEST(DicTest, RangesDeliverTheWordsOfTheirInitialsAndLengths) {
  struct Case {
    char first;
    uint8_t minLength;
    char last;
    uint8_t maxLength;
  };
  // Besides ordinary ranges these cover capital bounds, an initial without words (x), lengths that
  // exclude each other (6..5), letters in reverse (d..b) and a minimum of 0. For example, c..d
  // with lengths 3..3 must give "cat" and "dog" but neither "catalog" nor "dogma".
  const Case cases[] = {
      {'a', 1, 'z', 255}, {'A', 1, 'Z', 255}, {'a', 5, 'z', 5}, {'x', 1, 'x', 255},
      {'w', 1, 'y', 255}, {'y', 1, 'y', 255}, {'c', 3, 'd', 3}, {'a', 6, 'z', 5},
      {'d', 1, 'b', 255}, {'a', 0, 'a', 1},
  };
  auto dic = DicOfWords(kWords);
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(1, c.first) + std::string(1, c.last) + " " +
                 std::to_string(c.minLength) + ".." + std::to_string(c.maxLength));
    std::vector<std::string> expected;
    // Setting bit 0x20 turns an ASCII capital into its small letter ('A' 0x41 becomes 'a' 0x61)
    // and leaves small letters alone.
    const char from = static_cast<char>(c.first | 0x20), to = static_cast<char>(c.last | 0x20);
    for (const std::string& w : kWords) {
      if (w[0] >= from && w[0] <= to && w.size() >= c.minLength && w.size() <= c.maxLength) {
        expected.push_back(w);
      }
    }
    dic->SelectRange(c.first, c.minLength, c.last, c.maxLength);
    // The bounds are stored in small letters, and also when the range can hold no word, as with
    // d..b.
    EXPECT_EQ(dic->FromLetter, from);
    EXPECT_EQ(dic->ToLetter, to);
    EXPECT_EQ(Drain(*dic), expected);
    // The second drain must not start the range over: once exhausted, it delivers again only after
    // another SelectRange.
    EXPECT_TRUE(Drain(*dic).empty()) << "stays exhausted";
  }
}

TEST(DicTest, RangeWithANonLetterIsRejectedAndKeepsTheRangeBytes) {
  auto dic = DicOfWords(kWords);
  dic->SelectRange('c', 3, 'd', 4);
  // '@' and '[' stand just outside A..Z, and '{' just after z. Setting bit 0x20 does not make
  // letters of them, so a check made before or after folding has to refuse them. One bad bound is
  // enough, on either side.
  for (auto [first, last] : {std::pair{'1', 'z'}, {'a', '{'}, {'\xC4', 'z'}, {'@', '['}}) {
    dic->SelectRange(first, 1, last, 255);
    // The refused range leaves the cursor past the last entry, so the drain below finds nothing
    // although the stored bounds still describe c..d.
    EXPECT_EQ(dic->Position(), dic->Entries.Count());
    EXPECT_EQ(dic->FromLetter, 'c');
    EXPECT_EQ(dic->MaxLength, 4);
    EXPECT_TRUE(Drain(*dic).empty());
  }
}

// As a solve leaves a mapped list: no line is scanned until the cursor that
// a range of no letters puts past the entries is read.
TEST(DicTest, RangeWithANonLetterOverLinesNotScannedYetWaitsForTheCountOfEntries) {
  std::vector<std::string> words = kWords;
  const EntryList packed = PackWordList(words);
  std::string text;
  for (int32_t i = 0; i < packed.Count(); ++i) text += std::string(packed[i]) + "\n";
  auto dic = DicOfUnscannedText(text);
  dic->SelectRange('c', 3, 'd', 4);
  dic->SelectRange('1', 1, 'z', 255);
  // This has to be checked before Position() is called, since answering that needs the count and
  // so scans the lines. It also shows that neither the index rebuild in the fixture nor the
  // accepted range c..d has scanned them.
  EXPECT_FALSE(dic->Entries.Lines()->Scanned());
  EXPECT_EQ(dic->Position(), packed.Count());
  EXPECT_EQ(dic->FromLetter, 'c');
  EXPECT_TRUE(Drain(*dic).empty());
}

TEST(DicTest, LookupFindsEveryWordAndNothingElse) {
  auto dic = DicOfWords(kWords);
  for (const std::string& w : kWords) EXPECT_TRUE(dic->IsWord(w)) << w;
  // Queries are folded to small letters before they are compared with the stored words.
  for (const char* w : {"CAT", "Glass", "WaTcH", "YIELD"}) EXPECT_TRUE(dic->IsWord(w)) << w;
  // The misses include beginnings of stored words ("dogm"), stored words with a letter added
  // ("yields"), an initial without words ("xylem") and one after the last word ("zebra").
  for (const char* w :
       {"ab", "aa", "abb", "catalogs", "dogm", "zebra", "xylem", "yields", "cats", "b", "z"}) {
    EXPECT_FALSE(dic->IsWord(w)) << w;
  }
}

TEST(DicTest, MalformedWordsAreRejectedWithoutTouchingTheCursor) {
  auto dic = DicOfWords(kWords);
  dic->SelectRange('a', 1, 'z', 255);
  std::string word;
  bool f6, f5, f4;
  ASSERT_TRUE(dic->NextInRange(word, f6, f5, f4));
  ASSERT_TRUE(dic->NextInRange(word, f6, f5, f4));
  const int32_t position = dic->Position();
  // "abcdefgh" has only letters, but its 8 exceed the 7 of "catalog", the longest word, so it too
  // is refused before the cursor moves.
  for (const char* w : {"", "ca7", "don't", "dog-ma", "a b", "caf\xE9", "abcdefgh"}) {
    EXPECT_FALSE(dic->IsWord(w)) << w;
    EXPECT_EQ(dic->Position(), position);
    EXPECT_EQ(dic->CurrentWord(), "aback");
    EXPECT_EQ(dic->PreviousWord(), "a");
  }
  // The iteration resumes at entry 2, as if the refused lookups had not been made.
  ASSERT_TRUE(dic->NextInRange(word, f6, f5, f4));
  EXPECT_EQ(word, "abbey");
}

TEST(DicTest, LookupInTheMiddleOfAnIterationLeavesItsOwnCursor) {
  auto dic = DicOfWords(kWords);
  dic->SelectRange('a', 1, 'z', 255);
  std::string word;
  bool f6, f5, f4;
  ASSERT_TRUE(dic->NextInRange(word, f6, f5, f4));

  EXPECT_TRUE(dic->IsWord("DOGMA"));
  // The lookup leaves the four range values as the caller chose them and moves only the cursor,
  // here from entry 0 to entry 10, where "dogma" stands.
  EXPECT_EQ(dic->FromLetter, 'a');
  EXPECT_EQ(dic->ToLetter, 'z');
  EXPECT_EQ(dic->MinLength, 1);
  EXPECT_EQ(dic->MaxLength, 255);
  EXPECT_EQ(dic->Position(), 10);
  EXPECT_EQ(dic->CurrentWord(), "dogma");
  EXPECT_EQ(dic->PreviousWord(), "dog");
  // The iteration goes on from the lookup's stopping point.
  ASSERT_TRUE(dic->NextInRange(word, f6, f5, f4));
  EXPECT_EQ(word, "eagle");

  // A miss stops at the first word of the same length that orders after it.
  EXPECT_FALSE(dic->IsWord("abbie"));
  // The cursor stood at "eagle", entry 11, so the lookup goes back to the words in a. It passes
  // "abbey", which orders before "abbie", and stops at "abbot", entry 3.
  EXPECT_EQ(dic->CurrentWord(), "abbot");
}

TEST(DicTest, LookupBeforeAnyIndexRebuildIsFalse) {
  TDic dic(false, kNoProgramDir);
  std::vector<std::string> words = {"cat", "dog"};
  dic.Entries = PackWordList(words);
  // A lookup does not build a missing index: it answers false even for a word that is in the list,
  // and leaves IndexStale set.
  EXPECT_FALSE(dic.IsWord("cat"));
  EXPECT_TRUE(dic.IndexStale);
  // The first accepted range builds the index itself.
  dic.SelectRange('a', 1, 'z', 3);
  EXPECT_FALSE(dic.IndexStale);
  EXPECT_EQ(Drain(dic), words);
  EXPECT_TRUE(dic.IsWord("cat"));
}

TEST(DicTest, FlagsAreCountedAndReportedPerWord) {
  auto dic = DicOfEntries({PackEntry("", "ant", true, false, true),
                           PackEntry("ant", "bee", false, true, false),
                           PackEntry("bee", "cow", true, true, true)});
  EXPECT_EQ(dic->Flag6Count(), 2);
  EXPECT_EQ(dic->Flag5Count(), 2);
  EXPECT_EQ(dic->Flag4Count(), 2);
  struct Case {
    const char* word;
    bool f6, f5, f4;
  };
  for (const Case& c : {Case{"ant", true, false, true}, Case{"bee", false, true, false},
                        Case{"cow", true, true, true}}) {
    // Each output starts as the opposite of the expected value, so a flag that the lookup fails to
    // write shows up as a mismatch.
    bool f6 = !c.f6, f5 = !c.f5, f4 = !c.f4;
    ASSERT_TRUE(dic->LookupWord(c.word, f6, f5, f4)) << c.word;
    EXPECT_EQ(std::tuple(f6, f5, f4), std::tuple(c.f6, c.f5, c.f4)) << c.word;
  }
}

TEST(DicTest, WordsLongerThan255LettersAreFound) {
  // One letter more than 255, the highest length the ranges in these tests ask for. Lookup must
  // therefore not depend on a length that fits in a byte, where 256 would wrap to 0.
  const std::string longWord(256, 'q');
  const std::string longer = std::string(300, 'q') + "r";
  auto dic = DicOfWords({"quick", longWord, longer});
  EXPECT_EQ(dic->MaxWordLength(), 301);
  EXPECT_TRUE(dic->IsWord(longWord));
  EXPECT_TRUE(dic->IsWord(longer));
  // This orders between the two stored runs of q, so comparing only the shared beginning would
  // wrongly accept it.
  EXPECT_FALSE(dic->IsWord(std::string(257, 'q')));
  EXPECT_TRUE(dic->IsWord("quick"));
}

TEST(DicTest, RepeatedEntryIsFoundAndDeliveredTwice) {
  auto dic = DicOfEntries({PackEntry("", "cat", false, false, false),
                           PackEntry("cat", "cat", false, false, false),
                           PackEntry("cat", "dog", false, false, false)});
  // The repeat must neither end the search early nor hide "dog", which comes after it.
  EXPECT_TRUE(dic->IsWord("cat"));
  EXPECT_TRUE(dic->IsWord("dog"));
  dic->SelectRange('a', 1, 'z', 9);
  EXPECT_EQ(Drain(*dic), (std::vector<std::string>{"cat", "cat", "dog"}));
}

TEST(DicTest, AllowAnyFormLooksUpAnyBytesAfterALetter) {
  // The literals are split because a hex escape takes in every hex digit that follows: written in
  // one piece, "\x80d" would read the d as part of the number.
  auto dic = DicOfEntries({"\x80"
                           "don't",
                           "\x80"
                           "o'clock"},
                          true);
  EXPECT_TRUE(dic->IsWord("DON'T"));
  EXPECT_TRUE(dic->IsWord("o'clock"));
  // Even with any form allowed, the first byte must be a letter, since it selects the index slot
  // to search from. An empty query has no first byte at all.
  EXPECT_FALSE(dic->IsWord("'tis"));
  EXPECT_FALSE(dic->IsWord(""));
}

// Entries that only a packed file made elsewhere can hold. Whatever they are,
// the slots must ascend within 0..Count, and iteration and lookup must stay
// inside the entries (the sanitizer build checks the reads).
TEST(DicTest, MalformedEntriesStayInsideTheListAndTheIndex) {
  struct Case {
    const char* name;
    std::vector<std::string> entries;
    std::vector<std::string> delivered;  // by the range a..z, lengths 1..255
    std::vector<std::string> found;
  };
  // An entry's first byte carries the number of letters taken from the previous word, and the rest
  // is appended. A count larger than that word is cut to its length: "\x8F" and "b" after "a" give
  // "ab". Without the mark the first byte is still consumed, so "cat" reads as "at".
  const Case cases[] = {
      {"first entry with a nonzero count",
       {"\x83"
        "at",
        "\x80"
        "dog"},
       {"at", "dog"},
       {"at"}},
      // An empty entry decodes to the empty word, so the next decodes against it.
      {"empty entry",
       {"\x80"
        "cat",
        "",
        "\x81"
        "ow"},
       {"cat", "ow"},
       {"cat"}},
      {"flag byte alone",
       {"\x80",
        "\x80"
        "cat"},
       {"cat"},
       {"cat"}},
      {"entry decoding to nothing",
       {"\x80"
        "ab",
        "\x80",
        "\x80"
        "b"},
       {"ab", "b"},
       {"ab", "b"}},
      {"capital initial",
       {"\x80"
        "Cat",
        "\x80"
        "dog"},
       {"Cat", "dog"},
       {"dog"}},
      {"initials going down",
       {"\x80"
        "bat",
        "\x80"
        "ant",
        "\x80"
        "cow"},
       {"bat", "ant", "cow"},
       {"bat", "cow"}},
      {"initial after z",
       {"\x80"
        "yak",
        "\x80"
        "\xE9t\xE9",
        "\x80"
        "zoo"},
       {"yak"},
       {"yak", "zoo"}},
      {"byte without the mark",
       {"cat",
        "\x80"
        "dog"},
       {"at", "dog"},
       {"dog"}},
      {"count past the previous word",
       {"\x80"
        "a",
        "\x8F"
        "b",
        "\x80"
        "c"},
       {"a", "ab", "c"},
       {"a", "ab", "c"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto dic = DicOfEntries(c.entries);
    for (int slot = 1; slot < 27; ++slot) {
      EXPECT_LE(dic->LetterStart()[slot - 1], dic->LetterStart()[slot]);
    }
    // Together with the ascending order checked above, this keeps every slot from exceeding the
    // entry count.
    EXPECT_EQ(dic->LetterStart()[TDic::LetterSlot('{')], dic->Entries.Count());
    // A minimum of 0 admits empty words by length, yet none is expected in `delivered`: entries
    // that decode to nothing have no initial and are passed over.
    dic->SelectRange('a', 0, 'z', 255);
    EXPECT_EQ(Drain(*dic), c.delivered);
    // Delivered and found may differ. "Cat" is delivered but a folded query cannot match it, while
    // "zoo" is found through its slot although the range stops at the entry before it, whose
    // initial is after z. Words missing from `found` are not tested.
    for (const std::string& w : c.found) EXPECT_TRUE(dic->IsWord(w)) << w;
  }
}

// LetterStart with the given slots, each later slot holding `count`.
std::array<int32_t, 27> Starts(std::vector<std::pair<char, int32_t>> given, int32_t count) {
  std::array<int32_t, 27> starts;
  starts.fill(count);
  // Letters without words must be given too when a later letter has some, because their slots hold
  // the next start. For "cat", "dog" that means a, b and c at 0 and d at 1, with the count 2 in
  // the rest.
  for (const auto& [letter, start] : given) starts[TDic::LetterSlot(letter)] = start;
  return starts;
}

// The first entry starts the index whatever it holds; later entries start
// an initial only with a count of 0 and a letter after the last initial.
TEST(DicTest, LetterStartsOfMalformedEntries) {
  struct Case {
    const char* name;
    std::vector<std::string> entries;
    std::array<int32_t, 27> starts;
  };
  // A first entry whose initial is not a small letter is filed under a, so b starts at 1. With
  // initials going down, "ant" cannot reopen a once b has begun: a is empty (0 to 0) and "ant"
  // lies among the b entries (0 to 2), where a lookup under a does not reach it.
  const Case cases[] = {
      {"first initial c",
       {"\x80"
        "cat",
        "\x80"
        "dog"},
       Starts({{'a', 0}, {'b', 0}, {'c', 0}, {'d', 1}}, 2)},
      {"first initial after z",
       {"\x80"
        "\xE9t",
        "\x80"
        "cat"},
       Starts({{'a', 0}, {'b', 1}, {'c', 1}}, 2)},
      {"first initial a capital",
       {"\x80"
        "Cat",
        "\x80"
        "dog"},
       Starts({{'a', 0}, {'b', 1}, {'c', 1}, {'d', 1}}, 2)},
      {"first entry with a count",
       {"\x83"
        "at",
        "\x80"
        "dog"},
       Starts({{'a', 0}, {'b', 1}, {'c', 1}, {'d', 1}}, 2)},
      {"initials going down",
       {"\x80"
        "bat",
        "\x80"
        "ant",
        "\x80"
        "cow"},
       Starts({{'a', 0}, {'b', 0}, {'c', 2}}, 3)},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(DicOfEntries(c.entries)->LetterStart(), c.starts) << c.name;
  }
}

TEST(DicTest, AFailedLoadLeavesAnEmptyListThatFindsNothing) {
  auto dic = DicOfWords(kWords);
  dic->Entries.Clear();  // what a failed load does, without a rebuild
  // The index was built for 20 entries and the list now has none, so both the lookup and the range
  // below must respect the current count rather than the old slots.
  EXPECT_FALSE(dic->IsWord("cat"));
  dic->SelectRange('a', 1, 'z', 255);
  EXPECT_TRUE(Drain(*dic).empty());
}

}  // namespace
}  // namespace vantrel
