#include "entry_list.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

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
  EXPECT_EQ(list.Bytes(),
            "\x80"
            "cat"
            "\x83"
            "alog"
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

}  // namespace
}  // namespace vantrel
