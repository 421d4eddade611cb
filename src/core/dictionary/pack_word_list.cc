#include "pack_word_list.h"

#include <algorithm>

#include "check.h"
#include "packed_entry.h"

namespace vantrel {

namespace {

template <typename Word>
EntryList PackSorted(std::vector<Word>& words) {
  // Plain byte order: for words of a to z it is alphabetical order with every
  // word before its extensions, which is what the letter index and the lookup
  // rely on.
  std::sort(words.begin(), words.end());

  EntryList entries;
  std::string_view previous;
  for (const Word& word : words) {
    VANTREL_ASSERT(!word.empty());
    if (word == previous) continue;
    entries.Add(PackEntry(previous, word, false, false, false));
    previous = word;
  }
  entries.ShrinkToFit();
  return entries;
}

}  // namespace

EntryList PackWordList(std::vector<std::string>& words) { return PackSorted(words); }

EntryList PackWordList(std::vector<std::string_view>& words) { return PackSorted(words); }

}  // namespace vantrel
