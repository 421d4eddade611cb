#include "sized_run_skip.h"

#include <algorithm>
#include <bit>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "compiler.h"
#include "line_breaks.h"
#include "packed_entry.h"

namespace vantrel {

namespace {

// The low four bits of each of the 64 bytes at `block`, the count of a
// flag byte, for comparing with counts.
struct Counts {
#if defined(__SSE2__)
  __m128i part[4];
#else
  uint8_t byte[64];
#endif
};

VANTREL_INLINE inline Counts CountsAt(const char* block) {
  Counts c;
#if defined(__SSE2__)
  const __m128i low = _mm_set1_epi8(static_cast<char>(kPrefixMask));
#pragma GCC unroll 4
  for (int k = 0; k < 4; ++k) {
    c.part[k] =
        _mm_and_si128(_mm_loadu_si128(reinterpret_cast<const __m128i*>(block + 16 * k)), low);
  }
#else
  for (int k = 0; k < 64; ++k) c.byte[k] = static_cast<uint8_t>(block[k]) & kPrefixMask;
#endif
  return c;
}

// Bit k: byte k's count is above `count`.
VANTREL_INLINE inline uint64_t CountsAbove(const Counts& c, int count) {
  uint64_t mask = 0;
#if defined(__SSE2__)
  const __m128i value = _mm_set1_epi8(static_cast<char>(count));
#pragma GCC unroll 4
  for (int k = 0; k < 4; ++k) {
    const __m128i hit = _mm_cmpgt_epi8(c.part[k], value);
    mask |= uint64_t{static_cast<uint32_t>(_mm_movemask_epi8(hit))} << (16 * k);
  }
#else
  for (int k = 0; k < 64; ++k) {
    mask |= uint64_t{c.byte[k] > count} << k;
  }
#endif
  return mask;
}

// Passes over every line that ends in the 64 bytes at `block` (a line's
// start) at once, by masks, when that is sure to be right: as the lines
// one by one would, but only where none of them stops the run and none
// keeps more bytes than the word before it has, so that each word's length
// is its count plus its own bytes. False, passing over nothing, otherwise.
bool PassBlock(const char* block, const BreakMasks& m, int32_t most, size_t lacking, size_t size,
               SizedRunSkip& skip) {
  const uint64_t ends = m.cr | (m.lf & ~(m.cr << 1));
  // The last byte of each break; a CR in the last byte may pair with an LF
  // past the block, so its line is left for later.
  const uint64_t breakLast = (m.lf | (m.cr & ~(m.lf >> 1))) & ~(m.cr & (uint64_t{1} << 63));
  if (breakLast == 0) return false;
  const int lastBreak = 63 - std::countl_zero(breakLast);
  const uint64_t whole = lastBreak == 63 ? ~uint64_t{0} : (uint64_t{2} << lastBreak) - 1;
  const uint64_t starts = (1 | (breakLast << 1)) & whole;
  if ((starts & (m.lf | m.cr)) != 0) return false;  // an empty line
  const int lines = std::popcount(starts);
  if (lines > most) return false;
  // The first line keeps no more than the word before it has.
  if ((static_cast<uint8_t>(block[0]) & kPrefixMask) > skip.length) return false;
  const Counts counts = CountsAt(block);
  const int kept = static_cast<int>(lacking);
  // above[k]: the starts of lines whose count is above k, from `kept` on.
  uint64_t above[16];
  above[kept] = starts & CountsAbove(counts, kept);
  if (above[kept] != starts) return false;
  int mostKept = kept;  // the greatest count of a line
  while (above[mostKept] != 0) {
    ++mostKept;
    above[mostKept] = mostKept == 15 ? 0 : starts & CountsAbove(counts, mostKept);
  }
  const int wordSize = static_cast<int>(size);
  for (int count = kept + 1; count <= mostKept; ++count) {
    const uint64_t with = above[count - 1] & ~above[count];
    if (with == 0) continue;
    // Each of these words is at least mostKept long, so no later line
    // keeps more than the word before it has...
    for (int own = 1; own <= mostKept - count; ++own) {
      if (((with << own) & ends) != 0) return false;
    }
    // ... and none is `size` long: no line of `count` ends `size` + 1 -
    // `count` bytes after its start.
    if (count <= wordSize && ((with << (wordSize + 1 - count)) & ends) != 0) return false;
  }
  const int last = 63 - std::countl_zero(starts);
  const int lastEnd = last + std::countr_zero(ends >> last);
  skip.lines += lines;
  skip.next += static_cast<size_t>(lastBreak) + 1;
  skip.length =
      (static_cast<uint8_t>(block[last]) & kPrefixMask) + static_cast<size_t>(lastEnd - last - 1);
  return true;
}

}  // namespace

SizedRunSkip SkipLinesOfOtherSizes(std::string_view text, size_t from, int32_t most, size_t lacking,
                                   size_t size, size_t length, bool byBlocks) {
  SizedRunSkip skip{0, from, length};
  const char* const data = text.data();
  // Each block starts at a line's start, so no break carries into it.
  while (skip.lines < most && text.size() - skip.next >= 64) {
    const char* const block = data + skip.next;
    const BreakMasks m = MasksAt(block, 64);
    if (byBlocks && PassBlock(block, m, most - skip.lines, lacking, size, skip)) continue;
    byBlocks = false;
    const uint64_t ends = m.cr | (m.lf & ~(m.cr << 1));
    const uint64_t pairedLf = m.lf & (m.cr << 1);
    size_t start = 0;  // of the line being read, in the block
    size_t next = 0;   // where the line after the last one passed over starts
    int32_t lines = skip.lines;
    size_t wordLength = skip.length;
    bool stop = false;
    while (start < 64) {
      const uint64_t later = ends >> start;
      if (later == 0) break;  // the line ends past the block
      const size_t end = start + static_cast<size_t>(std::countr_zero(later));
      if (end == start) {
        stop = true;  // an empty line
        break;
      }
      const size_t shared =
          std::min<size_t>(static_cast<uint8_t>(block[start]) & kPrefixMask, wordLength);
      const size_t lineLength = shared + (end - start - 1);
      if (shared <= lacking || lineLength == size) {
        stop = true;
        break;
      }
      wordLength = lineLength;
      ++lines;
      if (end == 63) {
        // A CR in the last byte may pair with an LF past the block.
        next = StartAfterBreak(data, text.size(), skip.next + 63) - skip.next;
      } else {
        next = end + 1 + ((pairedLf >> (end + 1)) & 1);
      }
      start = next;
      if (lines == most) {
        stop = true;
        break;
      }
    }
    if (lines == skip.lines) break;  // nothing passed over in this block
    skip = {lines, skip.next + next, wordLength};
    if (stop) break;
    // A block passed over line by line: the run is long, and the next block
    // may pass at once.
    byBlocks = true;
  }
  return skip;
}

}  // namespace vantrel
