// Plain text made of very long lines, each many times the reader's buffer:
// every word is imported whole and survives a packed save and a reload.
// (scripts/bigline.sh imports a single line of more than 2 GB.)

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "dic.h"
#include "scripted_prompts.h"
#include "temp_dir.h"

namespace vantrel {
namespace {

constexpr size_t kMiB = 1 << 20;

// The k-th five-letter word: k written in base 26 with the digits a to z.
std::string ShortWord(size_t k) {
  std::string word(5, 'a');
  for (size_t i = 5; i-- > 0; k /= 26) word[i] = static_cast<char>('a' + k % 26);
  return word;
}

TEST(LongLineTest, EveryWordOfManyVeryLongLinesIsImportedWhole) {
  std::string text;
  std::set<std::string> expected;
  // Eight lines that are one word each, of a little more than 1 MiB.
  for (size_t i = 0; i < 8; ++i) {
    const std::string word(kMiB + i, static_cast<char>('a' + i));
    text += word + "\r\n";
    expected.insert(word);
  }
  // Six lines of 150000 short words each, in a mix of separators and case.
  for (size_t line = 0; line < 6; ++line) {
    for (size_t k = line * 150000; k < (line + 1) * 150000; ++k) {
      std::string word = ShortWord(k);
      expected.insert(word);
      if (k % 3 == 0) word[0] = static_cast<char>(word[0] - 'a' + 'A');
      text += word + (k % 2 ? " " : ", 7\t");
    }
    text += "\n";
  }
  // CRs alone do not break a line: this one is a single word.
  for (size_t i = 0; i < 500000; ++i) text += "q\r";
  expected.insert(std::string(500000, 'q'));
  text += "\n";
  // A Ctrl-Z ends its line; the last line has no break.
  text += std::string(600000, 'x') + '\x1a' + std::string(600000, 'y');
  expected.insert(std::string(600000, 'x'));

  TempDir temp;
  ScriptedPrompts prompts;
  TDic dic(false, temp.Dir());
  dic.OpenDictionary(temp.Write("long.txt", text));
  ASSERT_TRUE(dic.Loaded);
  EXPECT_EQ(dic.WordCount(), static_cast<int32_t>(expected.size()));
  EXPECT_EQ(dic.MaxWordLength(), static_cast<int32_t>(kMiB + 7));
  for (size_t i = 0; i < 8; ++i) {
    EXPECT_TRUE(dic.IsWord(std::string(kMiB + i, static_cast<char>('a' + i)))) << i;
    EXPECT_FALSE(dic.IsWord(std::string(kMiB + i + 1, static_cast<char>('a' + i)))) << i;
  }

  dic.WriteDictionary(temp.Path("words.txt"));
  std::string exported;
  for (const std::string& word : expected) exported += word + "\r\n";
  EXPECT_TRUE(temp.Read("words.txt") == exported) << "the export differs";

  dic.WriteDictionary(temp.Path("long.dic"));
  TDic reloaded(false, temp.Dir());
  reloaded.OpenDictionary(temp.Path("long.dic"));
  EXPECT_TRUE(reloaded.Entries == dic.Entries) << "the reload differs";
}

}  // namespace
}  // namespace vantrel
