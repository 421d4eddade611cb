#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace vantrel {

// A sorted list of strings without duplicates, ordered by ASCII
// case-insensitive comparison; strings that differ only in case count as equal.
class SortedStringList {
 public:
  void Clear() { items_.clear(); }
  int32_t Count() const { return static_cast<int32_t>(items_.size()); }

  // Binary search: true when an equal string is held; `index` is where it
  // stands, or where it would be inserted.
  bool Find(std::string_view s, int32_t& index) const;

  // Inserts `s` at its sorted place and returns that index; when an equal
  // string is held, adds nothing and returns the index of that string.
  int32_t Add(std::string_view s);

  // Adds each of `strings`, which ascend with no two equal, as Add one by one
  // would. A run that falls between two strings held, as the words of one
  // initial do, goes in at once, moving the strings after it once instead
  // of once for each.
  void AddAscending(std::vector<std::string> strings);

  // Throws std::out_of_range "List index out of bounds (index)" outside the list.
  const std::string& At(int32_t index) const;
  const std::string& operator[](int32_t index) const { return At(index); }

 private:
  std::vector<std::string> items_;
};

// Negative, zero or positive as `a` orders before, with or after `b`, byte by
// byte after folding A-Z to a-z.
int CompareTextAscii(std::string_view a, std::string_view b);

}  // namespace vantrel
