#pragma once

#include <cstddef>
#include <cstdint>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace vantrel {

// The line breaks of a text, 64 bytes at a time: a line ends at CR LF, a lone
// CR or a lone LF. Bit i of a mask stands for byte i of a block of 64.
struct BreakMasks {
  uint64_t lf = 0;
  uint64_t cr = 0;
};

// The CRs and LFs among the 64 bytes at `p`, of which `n` are there.
inline BreakMasks MasksAt(const char* p, size_t n) {
  BreakMasks m;
  size_t i = 0;
#if defined(__SSE2__)
  if (n == 64) {
    const __m128i lf = _mm_set1_epi8('\n'), cr = _mm_set1_epi8('\r');
    for (; i < 64; i += 16) {
      const __m128i chunk = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + i));
      m.lf |=
          static_cast<uint64_t>(static_cast<uint32_t>(_mm_movemask_epi8(_mm_cmpeq_epi8(chunk, lf))))
          << i;
      m.cr |=
          static_cast<uint64_t>(static_cast<uint32_t>(_mm_movemask_epi8(_mm_cmpeq_epi8(chunk, cr))))
          << i;
    }
    return m;
  }
#endif
  for (; i < n; ++i) {
    m.lf |= static_cast<uint64_t>(p[i] == '\n') << i;
    m.cr |= static_cast<uint64_t>(p[i] == '\r') << i;
  }
  return m;
}

// The breaks in a block: the CRs and the LFs that end lines, and the LFs
// right after a CR, which belong to the CR's break.
struct BlockBreaks {
  uint64_t ends = 0;
  uint64_t pairedLf = 0;
};

// The breaks in the block of `n` bytes at `p`. `crBefore` tells whether the
// byte before the block is a CR, and is set for the next block.
inline BlockBreaks BreaksAt(const char* p, size_t n, bool& crBefore) {
  const BreakMasks m = MasksAt(p, n);
  BlockBreaks b;
  b.pairedLf = m.lf & ((m.cr << 1) | static_cast<uint64_t>(crBefore));
  b.ends = (m.lf & ~b.pairedLf) | m.cr;
  crBefore = (m.cr >> (n - 1)) & 1;
  return b;
}

// Where the line after the break at `end` starts, in a text of `size` bytes:
// past the break's one byte, or two for a CR LF.
inline size_t StartAfterBreak(const char* text, size_t size, size_t end) {
  return end + 1 + (text[end] == '\r' && end + 1 < size && text[end + 1] == '\n');
}

// Where the line that ends with the break just before `next` ends: `next`
// less the break's length, for a line that starts at `start`. A line holds
// no CR or LF, so the bytes before `next` tell the break: CR LF, a lone CR or
// LF, or none for a last line without a break.
inline size_t LineEndBefore(const char* text, size_t start, size_t next) {
  if (next == start) return next;
  const char last = text[next - 1];
  if (last == '\n') return next - 1 - (next - start >= 2 && text[next - 2] == '\r');
  return next - (last == '\r');
}

}  // namespace vantrel
