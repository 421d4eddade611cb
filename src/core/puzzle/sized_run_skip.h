#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace vantrel {

// Where a run of passed-over lines ends: how many lines it holds, where the
// line after them starts, and the length of the last one's word.
struct SizedRunSkip {
  int32_t lines = 0;
  size_t next = 0;
  size_t length = 0;
};

// Passes over the packed lines of `text` from the line that starts at
// `from`, at most `most` of them, while each keeps more than `lacking`
// bytes of the word before it (its count, at most that word's length), is
// not empty, and spells a word whose length is not `size`. `length` is the
// length of the word before the first line.
//
// These are the lines of a run that a scan passed over unread, once the
// word before them kept a letter its row lacks at position `lacking`, read
// again where it matters whether one of them spells a word of `size`
// letters: it need only know how many there are and the length of the last
// word. The lines are read 64 bytes at a time, and it stops early, leaving
// the rest to be read line by line, at a line longer than a block and in
// the text's last 64 bytes. It tries to pass over a block's lines at once by
// masks, which pays where runs are long and costs where they are short: in
// the first block with `byBlocks`, and in a block after one whose lines it
// passed over one by one.
SizedRunSkip SkipLinesOfOtherSizes(std::string_view text, size_t from, int32_t most, size_t lacking,
                                   size_t size, size_t length, bool byBlocks);

}  // namespace vantrel
