#include "entry_list.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "read_packed_text.h"

namespace vantrel {
namespace {

TEST(EntryListTest, HoldsEntriesInOrderIncludingEmptyAndRepeatedOnes) {
  EntryList list;
  EXPECT_EQ(list.Count(), 0);
  for (std::string_view e : {"\x80"
                             "cat",
                             "",
                             "\x83"
                             "alog",
                             "\x83"
                             "alog"})
    list.Add(e);
  ASSERT_EQ(list.Count(), 4);
  EXPECT_EQ(list.At(0),
            "\x80"
            "cat");
  EXPECT_EQ(list.At(1), "");
  EXPECT_EQ(list.At(3),
            "\x83"
            "alog");

  list.Clear();
  EXPECT_EQ(list.Count(), 0);
  list.Add("x");
  EXPECT_EQ(list.At(0), "x");
}

TEST(EntryListTest, ReadingOutsideTheListThrows) {
  EntryList list;
  list.Add("a");
  for (int32_t index : {-1, 1, 2}) {
    try {
      (void)list.At(index);
      ADD_FAILURE() << index;
    } catch (const std::out_of_range& e) {
      EXPECT_EQ(std::string(e.what()), "List index out of bounds (" + std::to_string(index) + ")");
    }
  }
}

// Offsets are kept in a byte each within blocks of CompactOffsets::kBlock
// entries, unless a block spans too many bytes; entries of every length must
// still come back.
TEST(EntryListTest, HoldsLongEntriesAmongShortOnes) {
  std::mt19937 rng(3);
  std::vector<std::string> expected;
  EntryList list;
  for (int i = 0; i < 3000; ++i) {
    const size_t length = rng() % 10 == 0 ? rng() % 700 : rng() % 8;
    expected.push_back(std::string(length, static_cast<char>('a' + i % 26)));
    list.Add(expected.back());
  }
  ASSERT_EQ(list.Count(), 3000);
  for (int32_t i = 0; i < list.Count(); ++i) ASSERT_EQ(list[i], expected[i]) << i;
  const EntryList copy = list;
  for (int32_t i = 0; i < copy.Count(); ++i) ASSERT_EQ(copy[i], expected[i]) << i;
}

// A loaded list keeps the file's lines and finds where they start a chunk at
// a time as they are read: each entry, read alone or in a run, long or short,
// in a chunk worked out or not, must come out as the line it is, with breaks
// of one kind or mixed, and a change must first move the entries out of the
// lines intact.
TEST(EntryListTest, AListThatKeepsLinesReadsAndChangesAsAnyOther) {
  std::mt19937 rng(9);
  const std::vector<std::string> kinds[] = {{"\r\n", "\n", "\r"}, {"\r\n"}, {"\n"}};
  for (const std::vector<std::string>& breaks : kinds) {
    std::string text;
    std::vector<std::string> expected;
    for (size_t i = 0; i < 3 * LineText::kChunk + 77; ++i) {
      expected.push_back(std::string(rng() % 20 == 0 ? 100 : rng() % 6, 'k'));
      std::string lineBreak = breaks[rng() % breaks.size()];
      // An empty line's LF right after a lone CR would join it into one break.
      if (expected.back().empty() && lineBreak == "\n" && !text.empty() && text.back() == '\r') {
        lineBreak = "\r\n";
      }
      text += expected.back() + lineBreak;
    }
    // Now and then a last line without a break.
    if (breaks.size() == 1) {
      expected.push_back("end");
      text += "end";
    }
    const std::string what = "breaks " + std::to_string(breaks.size()) + " " + breaks[0];
    const EntryList loaded = ReadPackedText(text);
    const EntryList unread = loaded;
    ASSERT_EQ(loaded.Count(), static_cast<int32_t>(expected.size())) << what;
    for (int32_t i = loaded.Count() - 1; i >= 0; i -= 7) ASSERT_EQ(loaded[i], expected[i]) << i;
    const int32_t chunk = static_cast<int32_t>(LineText::kChunk);
    const std::pair<int32_t, int32_t> runs[] = {{0, loaded.Count()},
                                                {chunk - 3, 2 * chunk + 5},
                                                {chunk, chunk},
                                                {loaded.Count() - 1, loaded.Count()},
                                                {5, 21},
                                                {2 * chunk + 100, 2 * chunk + 160},
                                                {loaded.Count() - 20, loaded.Count()}};
    for (const EntryList* list : {&loaded, &unread}) {
      for (const auto& [begin, end] : runs) {
        int32_t next = begin;
        list->ForEach(begin, end, [&](int32_t i, std::string_view entry) {
          EXPECT_EQ(i, next++);
          EXPECT_EQ(entry, expected[i]) << what << " entry " << i;
          return true;
        });
        EXPECT_EQ(next, end) << what;
      }
    }

    // A long run from inside a chunk not worked out yet finds its first
    // line by counting the line starts before it: from every place near
    // either end of a chunk.
    for (int32_t offset = 1; offset < 300; ++offset) {
      for (const int32_t begin : {chunk + offset, 2 * chunk - offset}) {
        const EntryList fresh = unread;
        const int32_t end = std::min(begin + LineText::kShortRun + 1, fresh.Count());
        int32_t next = begin;
        fresh.ForEach(begin, end, [&](int32_t i, std::string_view entry) {
          EXPECT_EQ(i, next++);
          EXPECT_EQ(entry, expected[i]) << what << " entry " << i << " of a run from " << begin;
          return true;
        });
        EXPECT_EQ(next, end) << what;
      }
    }

    EntryList changed = loaded;
    EXPECT_TRUE(changed == loaded);
    changed.Add("\x80new");
    expected.push_back("\x80new");
    ASSERT_EQ(changed.Count(), static_cast<int32_t>(expected.size()));
    for (int32_t i = 0; i < changed.Count(); ++i) ASSERT_EQ(changed[i], expected[i]) << i;
    EXPECT_FALSE(changed == loaded);
    EXPECT_EQ(loaded.Count(), static_cast<int32_t>(expected.size()) - 1);
  }
}

}  // namespace
}  // namespace vantrel
