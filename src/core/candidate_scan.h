#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "dic.h"
#include "puzzle.h"
#include "sorted_string_list.h"

namespace vantrel {

// Adds to `candidates` every string that starts with `initial` (a capital of
// the top row of `rows`), takes one letter from each other row in order, and
// is a word of `dic`, spelled in capitals as the rows spell it: what a lookup
// of each such string with IsWord would add, also where entries of a packed
// file made elsewhere break the order. It decodes the initial's entries once
// instead, which costs less than indexing the initial and looking up 625
// strings, and leaves the dictionary's cursor as it was.
//
// Returns false and adds nothing while dic.IndexStale, when the lookups
// reject five-letter words by their form, and when a word of the initial is
// longer than 480 bytes; the lookups are then the way.
//
// Given `lookup`, five letters whose first is `initial` in either case, the
// scan also finds where a lookup of it with IsWord stops, for
// TDic::PlaceCursorAsLookup: the entry and the two words the cursor then
// holds.
struct LookupStop {
  std::string_view word;  // the string looked up
  int32_t position = 0;
  std::string previous, current;
};
bool ScanForCandidates(const TDic& dic, const tgrid& rows, char initial,
                       SortedStringList& candidates, LookupStop* lookup = nullptr);

}  // namespace vantrel
