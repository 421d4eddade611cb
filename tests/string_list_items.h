#pragma once

#include <string>
#include <vector>

#include "sorted_string_list.h"

namespace vantrel {

// The strings of `list`, in its order.
inline std::vector<std::string> ItemsOf(const SortedStringList& list) {
  std::vector<std::string> items;
  for (int32_t i = 0; i < list.Count(); ++i) items.push_back(list[i]);
  return items;
}

}  // namespace vantrel
