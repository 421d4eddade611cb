#pragma once

#include <string_view>

namespace vantrel {

// Whether the first bytes of a file read as a word list, plain or packed:
// no program's header (ELF, PE, Mach-O), and at most 5 % of them outside
// printable ASCII, tabs, line breaks and UTF-8 letters. A byte with bit 7
// set that starts a line is a packed entry's flag byte and counts as text.
bool LooksLikeWordList(std::string_view head);

}  // namespace vantrel
