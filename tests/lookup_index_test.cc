#include "lookup_index.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "dic_fixture.h"
#include "random_entries.h"
#include "temp_dir.h"

namespace vantrel {
namespace {

struct CursorState {
  bool result;
  bool flag6, flag5, flag4;
  int32_t position;
  std::string currentWord, previousWord;
  char fromLetter, toLetter;
  uint8_t minLength, maxLength;

  bool operator==(const CursorState&) const = default;
};

std::ostream& operator<<(std::ostream& out, const CursorState& s) {
  return out << "result " << s.result << " flags " << s.flag6 << s.flag5 << s.flag4 << " position "
             << s.position << " current '" << s.currentWord << "' previous '" << s.previousWord
             << "' range " << int{s.fromLetter} << ".." << int{s.toLetter} << " "
             << int{s.minLength} << ".." << int{s.maxLength};
}

CursorState StateAfter(const TDic& dic, bool result, bool f6, bool f5, bool f4) {
  return {result,
          f6,
          f5,
          f4,
          dic.Position(),
          dic.CurrentWord(),
          dic.PreviousWord(),
          dic.FromLetter,
          dic.ToLetter,
          dic.MinLength,
          dic.MaxLength};
}

// The lookup as plainly as it can be put, over the public range operations:
// decode forward from the initial's first entry to the first word of the
// sought length that does not order before the word.
bool ReferenceLookup(TDic& dic, std::string word, bool& f6, bool& f5, bool& f4) {
  for (char& c : word) c = (c >= 'A' && c <= 'Z') ? static_cast<char>(c + 32) : c;
  if (word.empty() || (!dic.AllowAnyForm && !dic.HasWordForm(word))) return false;
  dic.SaveRange();
  const auto length = static_cast<uint8_t>(word.size());
  dic.SelectRange(word[0], length, word[0], length);
  std::string found;
  while (dic.NextInRange(found, f6, f5, f4) && found < word) {
  }
  dic.RestoreRange();
  return found == word;
}

// A dictionary loaded from a packed file of `entries`, each ended by CR LF.
std::unique_ptr<TDic> DicLoadedFrom(const TempDir& dir, const std::vector<std::string>& entries,
                                    bool allowAnyForm) {
  std::string file;
  for (const std::string& e : entries) file += e + "\r\n";
  auto dic = std::make_unique<TDic>(allowAnyForm, kNoProgramDir);
  dic->OpenDictionary(dir.Write("entries.dic", file));
  return dic;
}

TEST(LookupIndexTest, LookupsMatchTheForwardDecode) {
  TempDir dir;
  std::mt19937 rng(20261222);
  std::uniform_int_distribution<int> percent(0, 99);
  int hits = 0;
  for (int variant = 0; variant < 300; ++variant) {
    const std::vector<std::string> entries = RandomEntries(rng, variant);
    const bool anyForm = variant % 5 == 4;
    // The tested dictionary is loaded from a packed file, which gathers its
    // letter index while reading, when the first entry marks the file as
    // packed; the reference is indexed by a pass over its entries.
    const bool fromFile =
        variant % 2 == 0 && !entries.empty() && static_cast<unsigned char>(entries[0][0]) >= 0x80;
    auto tested = fromFile ? DicLoadedFrom(dir, entries, anyForm) : DicOfEntries(entries, anyForm);
    auto reference = DicOfEntries(entries, anyForm);
    ASSERT_TRUE(tested->Entries == reference->Entries) << "variant " << variant;
    ASSERT_EQ(tested->WordCount(), reference->WordCount()) << "variant " << variant;
    ASSERT_EQ(tested->LetterStart(), reference->LetterStart()) << "variant " << variant;
    ASSERT_EQ(tested->MaxWordLength(), reference->MaxWordLength()) << "variant " << variant;
    ASSERT_EQ(tested->Flag6Count(), reference->Flag6Count()) << "variant " << variant;
    const int alphabet = AlphabetOf(variant);

    for (int query = 0; query < 200; ++query) {
      // Start both from the same cursor, sometimes in the middle of a range.
      const char from = static_cast<char>('a' + percent(rng) % 4);
      for (TDic* dic : {tested.get(), reference.get()}) {
        dic->SelectRange(from, 1, 'z', 30);
      }
      for (int step = percent(rng) % 3; step > 0; --step) {
        std::string w;
        bool a, b, c;
        tested->NextInRange(w, a, b, c);
        reference->NextInRange(w, a, b, c);
      }
      std::string word = IsOfOneLength(variant)
                             ? "a" + RandomWord(rng, alphabet + 1, 6)
                             : RandomWord(rng, alphabet + 1, variant % 3 == 0 ? 26 : 8);
      if (percent(rng) < 10) word[0] = static_cast<char>(word[0] - 32);
      if (anyForm && percent(rng) < 10) word += "'s";

      const bool start = percent(rng) < 50;
      bool f6 = start, f5 = !start, f4 = start;
      // IsWord leaves the cursor to be worked out when it is read, also
      // after the entries have changed since.
      const bool withFlags = percent(rng) < 50;
      const bool got = withFlags ? tested->LookupWord(word, f6, f5, f4) : tested->IsWord(word);
      // A change keeps the first half of the entries.
      auto change = [&](TDic& dic) {
        dic.Entries.Clear();
        for (size_t e = 0; e < entries.size() / 2; ++e) dic.Entries.Add(entries[e]);
      };
      const bool changeEntries = percent(rng) < 5;
      if (changeEntries) change(*tested);
      const CursorState actual = StateAfter(*tested, got, f6, f5, f4);
      f6 = start, f5 = !start, f4 = start;
      bool expected = ReferenceLookup(*reference, word, f6, f5, f4);
      if (!withFlags) f6 = start, f5 = !start, f4 = start;
      if (changeEntries) change(*reference);
      ASSERT_EQ(actual, StateAfter(*reference, expected, f6, f5, f4))
          << "variant " << variant << " word " << word << (withFlags ? "" : " without flags");
      if (changeEntries && percent(rng) < 50) {
        tested->RebuildLetterIndex();
        reference->RebuildLetterIndex();
      }
      hits += got;
    }
  }
  EXPECT_GT(hits, 1000) << "the queries should find words often";
}

// Words that the random lists rarely hold, each looked up with every word
// and some that lie between, before and after them: the checkpoints are
// searched by their first eight bytes, and those whose eight bytes equal the
// word's by the whole word; and a long run is first narrowed by a table of
// its checkpoints' second and third bytes, where a second byte that is not
// a letter orders its words whatever the third byte is.
TEST(LookupIndexTest, LookupsOfWordsTheRandomListsRarelyHold) {
  struct Case {
    const char* name;
    std::vector<std::string> words;
  };
  Case sharing{"words that share their first eight bytes", {}};
  for (const char* prefix : {"abcdefg", "abcdefgh", "abcdefghij"}) {
    for (char c = 'a'; c <= 'z'; ++c) {
      for (char d = 'a'; d <= 'z'; d += 5) sharing.words.push_back(std::string(prefix) + c + d);
    }
  }
  Case mixed{"a long initial whose second and third bytes are not all letters", {}};
  // 6 * 6 * 26 * 3 words: enough for a table.
  const std::string bytes = "'-aoz{";
  for (char second : bytes) {
    for (char third : bytes) {
      for (char c = 'a'; c <= 'z'; ++c) {
        for (const char* end : {"", "e", "st"})
          mixed.words.push_back(std::string("a") + second + third + c + end);
      }
    }
  }
  for (Case* c : {&sharing, &mixed}) {
    std::sort(c->words.begin(), c->words.end());
    auto tested = DicOfWords(c->words, true);
    auto reference = DicOfWords(c->words, true);
    std::vector<std::string> queries = c->words;
    for (size_t i = 0; i < c->words.size(); i += 3) {
      const std::string& w = c->words[i];
      queries.push_back(w.substr(0, w.size() - 1) + 'b');  // between, or absent
      queries.push_back(w + 'a');
      queries.push_back(w.substr(0, 2));
    }
    for (const std::string& word : queries) {
      bool f6 = false, f5 = false, f4 = false;
      const bool got = tested->LookupWord(word, f6, f5, f4);
      const CursorState actual = StateAfter(*tested, got, f6, f5, f4);
      f6 = f5 = f4 = false;
      const bool expected = ReferenceLookup(*reference, word, f6, f5, f4);
      ASSERT_EQ(actual, StateAfter(*reference, expected, f6, f5, f4))
          << c->name << ": word " << word;
    }
  }
}

// Each entry that breaks the order starts a run of its own, so that a lookup
// searches one more run instead of decoding the whole initial.
TEST(LookupIndexTest, AnEntryOutOfOrderStartsARunOfItsOwn) {
  struct Case {
    const char* name;
    std::vector<std::string> entries;
    char initial;
    std::vector<int32_t> runStarts;
  };
  const Case cases[] = {
      {"packed list",
       {"\x80"
        "ant",
        "\x81"
        "pe",
        "\x80"
        "bee",
        "\x80"
        "cow"},
       'a',
       {0}},
      {"repeated entry",
       {"\x80"
        "ant",
        "\x83",
        "\x80"
        "bee"},
       'a',
       {0}},
      {"first entry with a count, which stops every lookup of its initial",
       {"\x82"
        "nt",
        "\x81"
        "ut",
        "\x80"
        "bee"},
       'a',
       {0}},
      {"empty entries",
       {"\x80"
        "ant",
        "\x80"
        "bee",
        "", "\x80",
        "\x80"
        "bog",
        "\x80"
        "cow"},
       'b',
       {1, 2, 4}},
      {"descending words",
       {"\x80"
        "bee",
        "\x81"
        "at",
        "\x83"
        "h",
        "\x80"
        "cow"},
       'b',
       {0, 1}},
      {"count past the word",
       {"\x80"
        "b",
        "\x83"
        "ee",
        "\x80"
        "cow"},
       'b',
       {0, 1}},
      {"other initial inside",
       {"\x80"
        "bee",
        "\x80"
        "Bee",
        "\x81"
        "ug",
        "\x80"
        "bog",
        "\x80"
        "cow"},
       'b',
       {0, 1, 3}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto dic = DicOfEntries(c.entries);
    LookupIndex index;
    index.Reset(dic->LetterStart());
    EXPECT_EQ(index.RunStarts(dic->Entries, c.initial), c.runStarts);
    EXPECT_TRUE(index.BuildInitial(dic->Entries, c.initial));
    index.Invalidate();
    EXPECT_FALSE(index.BuildInitial(dic->Entries, c.initial))
        << "an invalidated index serves no lookup";
  }
}

// An initial cut into more runs than the limit would take more memory for its
// index than for its entries: it is left to the forward decode.
TEST(LookupIndexTest, AnInitialOfTooManyRunsIsLeftToTheForwardDecode) {
  for (const int words : {LookupIndex::kMinRunLimit, LookupIndex::kMinRunLimit + 1}) {
    std::vector<std::string> descending;
    for (int n = words; n > 0; --n) descending.push_back("a" + std::to_string(1000 + n));
    auto dic = DicOfWords({});
    dic->Entries = PackedDescending(descending);
    dic->RebuildLetterIndex();
    LookupIndex index;
    index.Reset(dic->LetterStart());
    const bool covered = words <= LookupIndex::kMinRunLimit;
    EXPECT_EQ(index.BuildInitial(dic->Entries, 'a'), covered) << words << " runs";
    EXPECT_EQ(index.RunStarts(dic->Entries, 'a').size(), covered ? static_cast<size_t>(words) : 0)
        << words << " runs";
  }
}

}  // namespace
}  // namespace vantrel
