#pragma once

#include <string_view>

#include "entry_list.h"

namespace vantrel {

// Splits the text of a packed dictionary file into its entries: a line ends
// at CR LF, a lone CR or a lone LF, every line is an entry (an empty one
// too), and so is a last line without a break. The text ends at its first
// byte 0. The entries take exactly the memory their bytes need. Throws
// std::length_error (EntryList's messages) for more than 2147483647 lines
// or more than 4 GiB in them, before making room for them.
EntryList SplitPackedLines(std::string_view text);

}  // namespace vantrel
