#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "entry_list.h"

namespace vantrel {

// Sorts `words` in place into ascending byte order and packs them, each
// distinct word once, all flags clear. The words must not be empty.
EntryList PackWordList(std::vector<std::string>& words);
EntryList PackWordList(std::vector<std::string_view>& words);

}  // namespace vantrel
