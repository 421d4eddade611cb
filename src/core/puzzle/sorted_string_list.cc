/*
 * Keeps strings sorted in one vector by binary search. Find supplies the position where Add and
 * AddAscending insert, and CompareTextAscii decides both order and equality, so the searches stay
 * valid only while insertions follow that same comparison.
 */
#include "sorted_string_list.h"

#include <algorithm>
#include <iterator>
#include <stdexcept>

#include "ascii.h"
#include "check.h"

namespace vantrel {

int CompareTextAscii(std::string_view a, std::string_view b) {
  const size_t common = std::min(a.size(), b.size());
  for (size_t i = 0; i < common; ++i) {
    // Compared as unsigned, so bytes from 0x80 up order after the ASCII letters.
    const unsigned char x = static_cast<unsigned char>(AsciiLower(a[i]));
    const unsigned char y = static_cast<unsigned char>(AsciiLower(b[i]));
    if (x != y) return x < y ? -1 : 1;
  }
  if (a.size() == b.size()) return 0;
  return a.size() < b.size() ? -1 : 1;
}

bool SortedStringList::Find(std::string_view s, int32_t& index) const {
  const auto it = std::lower_bound(items_.begin(), items_.end(), s,
                                   [](const std::string& item, std::string_view key) {
                                     return CompareTextAscii(item, key) < 0;
                                   });
  // Set on a miss too: with "ant" and "cat" held, "bee" gives 1 and "dog" gives 2, the end.
  index = static_cast<int32_t>(it - items_.begin());
  return it != items_.end() && CompareTextAscii(*it, s) == 0;
}

int32_t SortedStringList::Add(std::string_view s) {
  int32_t index;
  if (!Find(s, index)) items_.insert(items_.begin() + index, std::string(s));
  return index;
}

void SortedStringList::AddAscending(std::vector<std::string> strings) {
  if (strings.empty()) return;
  int32_t at;
  // As the run ascends, its two ends decide: with "ant" and "dog" held, "bat", "cow" fits whole at
  // 1, but "bat", "eel" passes "dog" and goes in singly.
  const bool between = !Find(strings.front(), at) &&
                       (at == Count() || CompareTextAscii(strings.back(), items_[at]) < 0);
  if (!between) {
    for (const std::string& s : strings) Add(s);
    return;
  }
  VANTREL_ASSERT(std::adjacent_find(strings.begin(), strings.end(),
                                    [](const std::string& a, const std::string& b) {
                                      return CompareTextAscii(a, b) >= 0;
                                    }) == strings.end());
  // `strings` is a by-value parameter, so its elements can be moved from.
  items_.insert(items_.begin() + at, std::make_move_iterator(strings.begin()),
                std::make_move_iterator(strings.end()));
}

const std::string& SortedStringList::At(int32_t index) const {
  if (index < 0 || index >= Count()) {
    throw std::out_of_range("List index out of bounds (" + std::to_string(index) + ")");
  }
  return items_[static_cast<size_t>(index)];
}

}  // namespace vantrel
