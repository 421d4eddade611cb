#pragma once

#include <cstddef>
#include <cstdint>

#include "compiler.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace vantrel {

// The line breaks of a text, 64 bytes at a time: a line ends at CR LF, a lone
// CR or a lone LF. Bit i of a mask stands for byte i of a block of 64.
//
// Every reader of breaks uses one rule, which looks only at a byte and the
// one before it:
//   - a break begins at a CR, or at an LF that follows no CR: the line
//     before it ends there;
//   - a line begins at a byte that follows an LF, or that follows a CR and
//     is not an LF.
// So CR LF is one break and LF CR two. For "a\r\nb\rc\n" (bytes 0 to 6,
// bit 0 rightmost):
//   cr       = 0b0010010 (bytes 1 and 4), lf = 0b1000100 (bytes 2 and 6);
//   afterCr  = cr << 1 = 0b0100100,  afterLf = lf << 1 = 0b10001000;
//   ends     = cr | (lf & ~afterCr)      = 0b1010010: lines end at 1, 4, 6;
//   starts   = afterLf | (afterCr & ~lf) = 0b0101000: lines start at 3 and
//              5 (and at 0, the text's start, which the carry gives; byte 7
//              lies past the text and is masked off);
//   pairedLf = lf & afterCr              = 0b0000100: byte 2 ends a CR LF.

struct BreakMasks {
  uint64_t lf = 0;
  uint64_t cr = 0;
};

// The CRs and LFs among the 64 bytes at `p`, of which `n` are there; the
// bits from n on are clear.
VANTREL_INLINE inline BreakMasks MasksAt(const char* p, size_t n) {
  BreakMasks m;
  size_t i = 0;
#if defined(__SSE2__)
  if (n == 64) {
    // Each compare sets a byte to 0xFF where it matches; movemask gathers
    // the bytes' top bits into 16 bits, one per byte.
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

// What the byte before a block is, which the rule needs for the block's
// byte 0; each block sets it for the next. A text's start counts as the
// byte after an LF, so that a line starts there; a line's start, inside a
// text, as neither (no LF there can pair with a CR before it).
struct BreakCarry {
  bool cr = false;
  bool lf = false;
};
inline constexpr BreakCarry kTextStart{false, true};

// The breaks and line starts in a block, by the rule above.
struct BlockBreaks {
  uint64_t ends = 0;      // a break begins here, ending the line before it
  uint64_t starts = 0;    // a line begins here
  uint64_t pairedLf = 0;  // an LF that ends a CR LF
};

// The breaks in the block of `n` bytes (1 to 64) whose masks are `m`;
// `before` tells the byte before the block, and is set for the next block.
VANTREL_INLINE inline BlockBreaks BreaksAt(const BreakMasks& m, size_t n, BreakCarry& before) {
  const uint64_t afterCr = (m.cr << 1) | static_cast<uint64_t>(before.cr);
  const uint64_t afterLf = (m.lf << 1) | static_cast<uint64_t>(before.lf);
  const uint64_t inBlock = n == 64 ? ~uint64_t{0} : (uint64_t{1} << n) - 1;
  BlockBreaks b;
  b.pairedLf = m.lf & afterCr;
  b.ends = m.cr | (m.lf & ~afterCr);
  // Without the mask, a break at byte n - 1 would start a line at byte n,
  // past the block.
  b.starts = (afterLf | (afterCr & ~m.lf)) & inBlock;
  before.cr = ((m.cr >> (n - 1)) & 1) != 0;
  before.lf = ((m.lf >> (n - 1)) & 1) != 0;
  return b;
}

// The same from the block's bytes.
VANTREL_INLINE inline BlockBreaks BreaksAt(const char* p, size_t n, BreakCarry& before) {
  return BreaksAt(MasksAt(p, n), n, before);
}

// The same rule for one break, from the byte where it begins: where the line
// after the break at `end` starts, in a text of `size` bytes, past the
// break's one byte, or two for a CR LF.
inline size_t StartAfterBreak(const char* text, size_t size, size_t end) {
  return end + 1 + (text[end] == '\r' && end + 1 < size && text[end + 1] == '\n');
}

// And back from the line after it: where the line that starts at `start`
// and ends with the break just before `next` ends, `next` less the break's
// length. A line holds no CR or LF, so the bytes before `next` tell the
// break: CR LF, a lone CR or LF, or none for a last line without a break.
inline size_t LineEndBefore(const char* text, size_t start, size_t next) {
  if (next == start) return next;
  const char last = text[next - 1];
  if (last == '\n') return next - 1 - (next - start >= 2 && text[next - 2] == '\r');
  return next - (last == '\r');
}

}  // namespace vantrel
