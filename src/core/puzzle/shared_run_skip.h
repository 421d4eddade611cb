#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

namespace vantrel {

// Where a run of packed lines passed over by bytes ends.
struct SharedRunEnd {
  // The first line start from the run's on, below the bound, whose line is
  // empty or whose first byte's low four bits (its count) are at most the
  // kept length, or the first byte 0 if that comes sooner, where a text that
  // ends at its first 0 ends; or the bound when there is neither. When
  // `whole` is false, the lines before `next` may hold one too long to pass
  // over unread: they are to be read one by one, up to `next` at least.
  size_t next = 0;
  bool whole = true;
  // The lines that start from the run's first on, below `next`, when
  // counted and whole.
  int32_t lines = 0;
};

// Passes over the packed lines of `text` from the line that starts at `from`
// (which follows a break: 0 < from) while each keeps more than `kept` bytes
// (below 10) of the word before it, up to `bound` (a line start, or the
// text's size). Whatever the lines hold, only their breaks, first bytes and
// bytes 0 count: a line starts after an LF, or after a CR that no LF
// follows.
//
// These are the lines that a scan for candidates passes over once the word
// it read last keeps a letter its row lacks at position `kept`: every word
// that keeps more bytes keeps that letter too. No word's length is worked
// out, nor any line counted unless asked: the bytes are read 64 at a time,
// as masks.
//
// A line with more than 465 bytes after its first may hold a word longer
// than the scan's buffer, which must be read to be found: a run that may
// hold one ends early, not whole.
//
// With `countLines`, the lines passed over are counted too, by their starts,
// which costs a little more a block.
SharedRunEnd SkipSharedRun(std::string_view text, size_t from, size_t bound, size_t kept,
                           bool countLines = false);

// The copies of SkipSharedRun that this processor can run, the portable one
// first and the one SkipSharedRun uses last, for tests that hold each to the
// same results.
using SharedRunSkipper = SharedRunEnd (*)(std::string_view, size_t, size_t, size_t, bool);
std::vector<SharedRunSkipper> SharedRunSkippers();

}  // namespace vantrel
