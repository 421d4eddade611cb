#pragma once

#include <cstdint>
#include <limits>
#include <optional>

#include "entry_list.h"

namespace vantrel {

class EntrySummary;
class InputFile;

// Reads the rest of a packed dictionary file into its entries: a line ends
// at CR LF, a lone CR or a lone LF, every line is an entry (an empty one
// too), and so is a last line without a break. The text ends at its first
// byte 0. The entries keep the text as read, in pieces straight into one
// buffer (see LineText): a load takes about the memory of the file and one
// pass over it. Throws FileError, also "Cannot read file NAME: more than MAX
// entries" when the file has more than `maxEntries` lines, and
// std::length_error for a text of more than 4 GiB. The pass gathers where
// the initials start (see LineText::Initials); a `summary` given takes every
// entry read too.
EntryList ReadPackedLines(InputFile& file, EntrySummary* summary = nullptr,
                          int32_t maxEntries = std::numeric_limits<int32_t>::max());

// The same entries from a mapping of the file (see MappedFile), whose lines
// then stay in the file's pages: nothing is copied, and where the lines
// cannot be too many, they are found only when needed (see
// LineText::Scanned). Nullopt, having read
// nothing, when the file is not one to map; the caller then reads it with
// ReadPackedLines. A caller checks LineText::SourceUnchanged after the
// reads it makes.
std::optional<EntryList> MapPackedLines(InputFile& file,
                                        int32_t maxEntries = std::numeric_limits<int32_t>::max());

}  // namespace vantrel
