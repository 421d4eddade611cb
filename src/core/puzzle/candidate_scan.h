#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "dic.h"
#include "puzzle.h"
#include "sorted_string_list.h"

namespace vantrel {

// Where a lookup with IsWord of a string stops: the entry and the two words
// the cursor then holds, for TDic::PlaceCursorAsLookup.
struct LookupStop {
  std::string_view word;  // the string looked up
  int32_t position = 0;   // entries after the first of the word's initial
  std::string previous, current;
};

// Adds to `candidates` every string that starts with `initial` (a capital of
// the top row of `rows`, a puzzle of N rows), takes one letter from each
// other row in order, and is a word of `dic`, spelled in capitals as the rows
// spell it: what a lookup of each such string with IsWord would add, also
// where entries of a packed file made elsewhere break the order. It decodes
// the initial's entries once instead, which costs less than indexing the
// initial and looking up N^(N-1) strings (625 at N = 5, 823,543 at N = 8),
// and leaves the dictionary's cursor as it was.
//
// Returns true and adds nothing when the lookups reject strings of N letters
// by their form (words no longer than dic.MaxWordLength(), unless
// dic.AllowAnyForm), since they would all answer false and leave the
// dictionary as it was. Returns false and adds nothing while dic.IndexStale
// and when a word of the initial is longer than 480 bytes; the lookups are
// then the way.
//
// Given `lookup`, whose word is N letters, the scan of that word's initial
// also fills in where its lookup stops.
bool ScanForCandidates(const TDic& dic, const tgrid& rows, char initial,
                       SortedStringList& candidates, LookupStop* lookup = nullptr);

// Appends to `words` the words of `size` letters (3 to 8) that begin with
// `initial` (either case) and that lookups with IsWord find, in lower case,
// ascending, each once: the candidates that ScanForCandidates finds for the
// initial when every row may give every letter. False, appending nothing, on
// the same conditions as ScanForCandidates. Reads `dic` only, leaving its
// cursor as it was.
bool ScanWordsOfLength(const TDic& dic, int size, char initial, std::vector<std::string>& words);

}  // namespace vantrel
