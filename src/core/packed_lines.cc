#include "packed_lines.h"

#include <bit>
#include <cstdint>
#include <cstring>
#include <limits>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "small_copy.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace vantrel {
namespace {

// Bit i of a mask stands for byte i of a block of 64.
struct BreakMasks {
  uint64_t lf = 0;
  uint64_t cr = 0;
};

// The CRs and LFs among the 64 bytes at `p`, of which `n` are there.
BreakMasks MasksAt(const char* p, size_t n) {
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

// The CRs and the LFs that end lines in the block of `n` bytes at `p`: an LF
// right after a CR belongs to the CR's break. `crBefore` tells whether the
// byte before the block is a CR, and is set for the next block.
uint64_t LineEnds(const char* p, size_t n, bool& crBefore, uint64_t& breaks) {
  const BreakMasks m = MasksAt(p, n);
  const uint64_t pairedLf = m.lf & ((m.cr << 1) | static_cast<uint64_t>(crBefore));
  crBefore = (m.cr >> (n - 1)) & 1;
  breaks = m.lf | m.cr;
  return (m.lf & ~pairedLf) | m.cr;
}

// Calls `each(begin, end)` for every line of `text`, in order. Lines are a
// few bytes long, so the breaks are found 64 bytes at a time.
template <typename Each>
void ForEachLine(std::string_view text, Each&& each) {
  size_t lineStart = 0;
  bool crBefore = false;
  uint64_t breaks;
  for (size_t block = 0; block < text.size(); block += 64) {
    const size_t n = std::min<size_t>(64, text.size() - block);
    for (uint64_t ends = LineEnds(text.data() + block, n, crBefore, breaks); ends != 0;
         ends &= ends - 1) {
      const size_t at = block + static_cast<size_t>(std::countr_zero(ends));
      each(lineStart, at);
      lineStart = at + 1 + (at + 1 < text.size() && text[at] == '\r' && text[at + 1] == '\n');
    }
  }
  if (lineStart < text.size()) each(lineStart, text.size());
}

// The number of lines of `text` and of the bytes in them.
void CountLines(std::string_view text, size_t& lines, size_t& bytesInLines) {
  lines = 0;
  size_t breakBytes = 0;
  bool crBefore = false;
  uint64_t breaks;
  for (size_t block = 0; block < text.size(); block += 64) {
    const size_t n = std::min<size_t>(64, text.size() - block);
    lines += static_cast<size_t>(std::popcount(LineEnds(text.data() + block, n, crBefore, breaks)));
    breakBytes += static_cast<size_t>(std::popcount(breaks));
  }
  if (!text.empty() && text.back() != '\n' && text.back() != '\r') ++lines;
  bytesInLines = text.size() - breakBytes;
}

}  // namespace

EntryList SplitPackedLines(std::string_view text) {
  text = text.substr(0, text.find('\0'));

  // A first pass counts the lines and their bytes, so that the entries take
  // exactly the memory they need.
  size_t lines, bytesInLines;
  CountLines(text, lines, bytesInLines);
  // Entries are counted in int32_t.
  if (lines > static_cast<size_t>(std::numeric_limits<int32_t>::max())) {
    throw std::length_error(EntryList::kTooManyEntries);
  }

  // 16 bytes of room at the end let every line be copied in whole 16-byte moves.
  std::string bytes(bytesInLines + 16, '\0');
  std::vector<uint32_t> offsets(lines + 1, 0);
  size_t written = 0, line = 0;
  const char* const textEnd = text.data() + text.size();
  ForEachLine(text, [&](size_t begin, size_t end) {
    CopySmall(bytes.data() + written, text.data() + begin, end - begin, textEnd);
    written += end - begin;
    offsets[++line] = static_cast<uint32_t>(written);
  });
  bytes.resize(bytesInLines);

  EntryList entries;
  entries.Assign(std::move(bytes), std::move(offsets));
  return entries;
}

}  // namespace vantrel
