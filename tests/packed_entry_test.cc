/*
 * Checks the packed form of words, in which an entry is one flag byte followed by the letters that
 * the previous word does not supply. A table of word pairs is packed and unpacked again against
 * the same previous word, since an entry alone does not hold its shared letters. Hand-made entries
 * then try the unpacker alone, and whole lists go through PackWordList, where each entry builds on
 * the word before it.
 */
#include "packed_entry.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "pack_word_list.h"

namespace vantrel {
namespace {

// Takes ints because 0x80 and above would be a narrowing error in a list of signed chars. Separate
// values also keep a letter such as 'c' from being read into a hex escape before it.
std::string Bytes(std::initializer_list<int> values) {
  std::string s;
  for (int v : values) s.push_back(static_cast<char>(v));
  return s;
}

struct PackCase {
  const char* previous;
  const char* word;
  bool flag6, flag5, flag4;
  std::string entry;
};

TEST(PackedEntryTest, PacksAndUnpacksByteForByte) {
  const std::string u16 = "uncharacteristic";
  // The low four bits count shared letters, at most 15: "uncharacteristic" has 16, so its last 'c'
  // is written again after 0x8F. Bits 6, 5 and 4 are the flags, so 0xD0 is 0x80 + 0x40 + 0x10.
  const PackCase cases[] = {
      {"", "cat", false, false, false, Bytes({0x80, 'c', 'a', 't'})},
      {"cat", "catalog", false, false, false, Bytes({0x83, 'a', 'l', 'o', 'g'})},
      {"catalog", "dog", false, false, false, Bytes({0x80, 'd', 'o', 'g'})},
      {"catalog", "dog", false, true, false, Bytes({0xA0, 'd', 'o', 'g'})},
      {"", "cat", true, false, true, Bytes({0xD0, 'c', 'a', 't'})},
      {"uncharacteristic", "uncharacteristically", false, false, false,
       Bytes({0x8F, 'c', 'a', 'l', 'l', 'y'})},
      {"cat", "cat", false, false, false, Bytes({0x83})},
      {"uncharacteristic", "uncharacteristic", false, false, false, Bytes({0x8F, 'c'})},
      {"abc", "ab", false, false, false, Bytes({0x82})},
      {"Cat", "cat", false, false, false, Bytes({0x80, 'c', 'a', 't'})},
  };
  for (const PackCase& c : cases) {
    SCOPED_TRACE(std::string(c.previous) + " -> " + c.word);
    EXPECT_EQ(PackEntry(c.previous, c.word, c.flag6, c.flag5, c.flag4), c.entry);
    const UnpackedEntry unpacked = UnpackEntry(c.previous, c.entry);
    EXPECT_EQ(unpacked.Word, c.word);
    EXPECT_EQ(unpacked.Flag6, c.flag6);
    EXPECT_EQ(unpacked.Flag5, c.flag5);
    EXPECT_EQ(unpacked.Flag4, c.flag4);
  }
}

// A count beyond the previous word's length is cut to it: "ca" with count 3 gives "ca" + "alog".
TEST(PackedEntryTest, UnpackTakesOnlyTheLettersThePreviousWordHas) {
  EXPECT_EQ(UnpackEntry("", Bytes({0x83, 'a', 'l', 'o', 'g'})).Word, "alog");
  EXPECT_EQ(UnpackEntry("ca", Bytes({0x83, 'a', 'l', 'o', 'g'})).Word, "caalog");
  // Bit 7 is not examined.
  EXPECT_EQ(UnpackEntry("cat", Bytes({0x02, 'r'})).Word, "car");
  // An empty entry has no flag byte: the empty word, no flags.
  const UnpackedEntry empty = UnpackEntry("cat", "");
  EXPECT_EQ(empty.Word, "");
  EXPECT_FALSE(empty.Flag6 || empty.Flag5 || empty.Flag4);
}

std::vector<std::string> EntriesOf(const EntryList& list) {
  std::vector<std::string> out;
  for (int32_t i = 0; i < list.Count(); ++i) out.emplace_back(list.At(i));
  return out;
}

TEST(PackedEntryTest, PackWordListSortsAndDropsRepeats) {
  struct Case {
    std::vector<std::string> words;
    std::vector<std::string> entries;
  };
  // Sharing follows sorted order, not input order: a, ab, abc, b yields counts 0, 1, 2, 0.
  const Case cases[] = {
      {{"dog", "cat", "catalog", "cat"},
       {Bytes({0x80, 'c', 'a', 't'}), Bytes({0x83, 'a', 'l', 'o', 'g'}),
        Bytes({0x80, 'd', 'o', 'g'})}},
      {{"uncharacteristic", "uncharacteristic"}, {Bytes({0x80}) + "uncharacteristic"}},
      {{}, {}},
      {{"b", "ab", "a", "abc", "ab"},
       {Bytes({0x80, 'a'}), Bytes({0x81, 'b'}), Bytes({0x82, 'c'}), Bytes({0x80, 'b'})}},
  };
  for (const Case& c : cases) {
    std::vector<std::string> words = c.words;
    EXPECT_EQ(EntriesOf(PackWordList(words)), c.entries);
  }
}

}  // namespace
}  // namespace vantrel
