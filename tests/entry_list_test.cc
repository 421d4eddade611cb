#include "entry_list.h"

#include <gtest/gtest.h>

#include <random>
#include <stdexcept>
#include <string>
#include <vector>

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

// Offsets are kept in a byte each within blocks of 16 entries, unless a
// block spans too many bytes; entries of every length must still come back.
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

}  // namespace
}  // namespace vantrel
