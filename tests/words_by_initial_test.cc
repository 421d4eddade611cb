// The decode of the words by initial on a pool against the decode on one
// thread.

#include "words_by_initial.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "dic_fixture.h"
#include "packed_entry.h"
#include "temp_dir.h"
#include "worker_pool.h"

namespace vantrel {
namespace {

// The word of `size` letters after `initial` that spells `n` in base 26.
std::string NumberedWord(char initial, int n, int size) {
  std::string word(static_cast<size_t>(size), 'a');
  word[0] = initial;
  for (int p = size - 1; p > 0; --p, n /= 26)
    word[static_cast<size_t>(p)] = static_cast<char>('a' + n % 26);
  return word;
}

// A packed file of words of 5 and 6 letters: 'a' and 'b' fill the first
// chunk of lines and more, 'c' holds a few words that start inside the
// second chunk, 'q' only words of 4 letters, no word begins with 'x', and
// 'z', the last initial, ends the file.
std::string PackedFile() {
  std::vector<std::string> words;
  const auto add = [&](char initial, int count, int size) {
    for (int n = 0; n < count; ++n) words.push_back(NumberedWord(initial, n * 7, size));
  };
  add('a', 3000, 5);
  add('b', 1500, 6);
  add('b', 900, 5);
  add('c', 12, 5);
  add('d', 700, 5);
  add('q', 40, 4);
  add('z', 300, 5);
  std::sort(words.begin(), words.end());
  std::string text, previous;
  for (const std::string& word : words) {
    text += PackEntry(previous, word, false, false, false) + "\n";
    previous = word;
  }
  return text;
}

void ExpectSameWords(const WordsByInitial& pooled, const WordsByInitial& alone) {
  WordsByInitial::RowLetters rows{};
  rows.fill((uint32_t{1} << 26) - 1);
  rows[2] = 0b10101;  // 'a', 'c' and 'e' in the third row
  for (char initial = 'a'; initial <= 'z'; ++initial) {
    SCOPED_TRACE(std::string(1, initial));
    ASSERT_EQ(pooled.Count(initial), alone.Count(initial));
    for (int32_t i = 0; i < alone.Count(initial); ++i) {
      EXPECT_EQ(pooled.Word(initial, i), alone.Word(initial, i));
    }
    std::vector<uint64_t> spelledPooled, spelledAlone;
    pooled.Spelled(initial, rows, spelledPooled);
    alone.Spelled(initial, rows, spelledAlone);
    EXPECT_EQ(spelledPooled, spelledAlone);
  }
}

TEST(WordsByInitialTest, TheDecodeOnAPoolIsTheDecodeOnOneThread) {
  WorkerPool pool(4);
  {
    SCOPED_TRACE("entries of its own");
    // 'c' holds an entry out of order, which the lookups pass over; 'd' a
    // word too long for the scan, so that the lookups answer for 'd' while
    // the others are scanned; 'q' no word of 5 letters.
    auto dic =
        DicOfEntries({"\x80"
                      "abbey",
                      "\x80"
                      "aloud",
                      "\x80"
                      "cider",
                      "\x80"
                      "cabin",
                      "\x80"
                      "civic",
                      "\x80"
                      "daisy",
                      "\x80"
                      "d" +
                          std::string(600, 'x'),
                      "\x80"
                      "quay",
                      "\x80"
                      "zebra"});
    const WordsByInitial alone(*dic, 5, "acdqxz");
    const WordsByInitial pooled(*dic, 5, "acdqxz", &pool);
    ExpectSameWords(pooled, alone);
    EXPECT_EQ(alone.Count('c'), 2);
    EXPECT_EQ(alone.Count('d'), 1);
  }
  {
    SCOPED_TRACE("the lines of a file");
    TempDir temp;
    TDic dic(false, temp.Dir());
    dic.OpenDictionary(temp.Write("list.dic", PackedFile()));
    ASSERT_TRUE(dic.Loaded);
    for (const int size : {5, 6}) {
      const WordsByInitial alone(dic, size, "abcdqxz");
      TDic fresh(false, temp.Dir());
      fresh.OpenDictionary(temp.Path("list.dic"));
      const WordsByInitial pooled(fresh, size, "abcdqxz", &pool);
      ExpectSameWords(pooled, alone);
      EXPECT_EQ(alone.Count('c'), size == 5 ? 12 : 0);
    }
  }
}

}  // namespace
}  // namespace vantrel
