/*
 * Feeds in-memory byte strings to LooksLikeWordList and compares each verdict with the one its
 * table row expects.
 */
#include "word_list_sniff.h"

#include <gtest/gtest.h>

#include <string>

namespace vantrel {
namespace {

TEST(WordListSniffTest, TellsWordListsFromOtherFiles) {
  std::string packed;
  // Each literal breaks after its hex escape, which would otherwise swallow the hex digits that
  // follow, such as the "ca" of "cat".
  for (const char* entry : {"\x80"
                            "cat\r\n",
                            "\x83"
                            "alog\r\n",
                            "\x80"
                            "dog\r\n"})
    packed += entry;
  const std::string words = "apple\nbrain\n";
  // The two 100-byte rows bracket the tolerance: 4 stray bytes pass, 6 fail. "MZ" plus words is
  // all plain text, so only its prefix can reject it. The binary row passes its length, 8, because
  // its leading NUL would otherwise end the string.
  const struct {
    const char* name;
    std::string head;
    bool wordList;
  } cases[] = {
      {"plain words", words, true},
      {"packed entries", packed, true},
      {"UTF-8 letters", "caf\xc3\xa9\nna\xc3\xafve\n", true},
      {"empty", "", true},
      {"4 % stray bytes", std::string(96, 'a') + std::string(4, '\x01'), true},
      {"6 % stray bytes", std::string(94, 'a') + std::string(6, '\x01'), false},
      {"an ELF program",
       "\x7f"
       "ELF" +
           words,
       false},
      {"a PE program", "MZ" + words, false},
      {"binary", std::string("\x00\x01\x02\xff\xfe\x10\x00\x00", 8) + "abc", false},
  };
  // EXPECT lets later rows run after a mismatch.
  for (const auto& c : cases) EXPECT_EQ(LooksLikeWordList(c.head), c.wordList) << c.name;
}

}  // namespace
}  // namespace vantrel
