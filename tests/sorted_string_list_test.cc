/*
 * Checks a sorted list of strings that ignores case and holds each string once. Strings go in
 * singly through Add or as an ascending run through AddAscending, and both ways must leave the
 * same items. The contents are read back through ItemsOf and compared with literal lists, a
 * std::set or a second list.
 */
#include "sorted_string_list.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "string_list_items.h"

namespace vantrel {
namespace {

// Of strings that differ only in case the first one added stays: "auasp" is dropped because AUASP
// is already held.
TEST(SortedStringListTest, KeepsOneOfEachStringInCaseInsensitiveOrder) {
  SortedStringList list;
  for (const char* s : {"WPACN", "AUASP", "grtis", "BAPIE", "AUASP", "auasp", "AUAS", "[", "_"}) {
    list.Add(s);
  }
  // Letters fold to lower case, so '[' and '_' (between the capitals and the
  // lower-case letters in ASCII) sort before every letter.
  EXPECT_EQ(ItemsOf(list),
            (std::vector<std::string>{"[", "_", "AUAS", "AUASP", "BAPIE", "grtis", "WPACN"}));

  // When Find fails, the index is where the string would be inserted: 5 for "C", between BAPIE and
  // grtis, and 7, the count, for a string after all others.
  int32_t index = -1;
  EXPECT_TRUE(list.Find("bapie", index));
  EXPECT_EQ(index, 4);
  EXPECT_FALSE(list.Find("C", index));
  EXPECT_EQ(index, 5);
  EXPECT_FALSE(list.Find("ZZZ", index));
  EXPECT_EQ(index, 7);
}

// The set orders by bytes, which agrees with the list's order here because all strings are
// capitals. Three letters from A to F give only 216 strings, so most of the 2000 insertions are
// duplicates.
TEST(SortedStringListTest, MatchesAReferenceSetForManyInsertions) {
  SortedStringList list;
  std::set<std::string> reference;
  unsigned state = 12345;
  for (int i = 0; i < 2000; ++i) {
    state = state * 1103515245u + 12345u;
    std::string s;
    // The shifts pass over the lowest bits, which repeat after short periods in a generator of
    // this kind.
    for (int k = 0; k < 3; ++k) s.push_back(static_cast<char>('A' + (state >> (8 + 4 * k)) % 6));
    list.Add(s);
    reference.insert(s);
  }
  EXPECT_EQ(ItemsOf(list), std::vector<std::string>(reference.begin(), reference.end()));
}

// A run may fall into a gap, enclose a held string or repeat one. For "gRTis" the held GRTIS must
// win, as it does with Add.
TEST(SortedStringListTest, AddingAnAscendingRunGivesWhatAddingEachGives) {
  const std::vector<std::string> held = {"BAPIE", "GRTIS", "TLAPS"};
  const struct {
    const char* name;
    std::vector<std::string> run;
  } cases[] = {
      {"before every string", {"AUASP", "AUAST"}},
      {"between two", {"CAPIE", "DAPIE", "GRTIR"}},
      {"after every string", {"WPACN", "WPACO"}},
      {"around a held string", {"BAPID", "CAPIE"}},
      {"with a held string", {"BAPIE", "BAPIF"}},
      {"with a held string in another case", {"gRTis", "GRTIT"}},
      {"nothing", {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    SortedStringList oneByOne, atOnce;
    for (const std::string& s : held) {
      oneByOne.Add(s);
      atOnce.Add(s);
    }
    for (const std::string& s : c.run) oneByOne.Add(s);
    atOnce.AddAscending(c.run);
    EXPECT_EQ(ItemsOf(atOnce), ItemsOf(oneByOne));
  }
  SortedStringList empty;
  empty.AddAscending({"AUASP", "BAPIE"});
  EXPECT_EQ(ItemsOf(empty), (std::vector<std::string>{"AUASP", "BAPIE"}));
}

TEST(SortedStringListTest, ReadingOutsideTheListThrows) {
  SortedStringList list;
  // The cast discards the result on purpose; the list is empty, so even index 0 is outside.
  EXPECT_THROW((void)list[0], std::out_of_range);
}

}  // namespace
}  // namespace vantrel
