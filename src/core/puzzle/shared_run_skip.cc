#include "shared_run_skip.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>

#include "compiler.h"
#include "processor_level.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#if VANTREL_PICKS_COPIES
#include <immintrin.h>
#endif

namespace vantrel {
namespace {

// A line of 467 bytes or more, the only kind that may hold a word too long
// for the scan's buffer, holds at least this many whole blocks in a row
// that the loop reads without a break among their bytes and the byte
// before: blocks start 64 bytes apart, and those that start after the
// line's first byte and end before its last span 402 bytes or more.
constexpr int kBreakFreeBlocks = 6;

struct RunMasks {
  uint64_t ends = 0;      // bit k: byte k starts a line that ends the run, or is a 0
  uint64_t starts = 0;    // bit k: byte k starts a line, when asked for
  bool anyBreak = false;  // bytes -1 to 62 hold a CR or an LF
};

// The lines that end a run among the 64 bytes at `block`, by the byte before
// each and the byte itself, so that no state carries from block to block: a
// byte after an LF starts a line, and so does one after a CR unless it is
// the LF of a CR LF. Such a line ends the run when its first byte is a CR or
// an LF (the line is empty) or has a count of at most `kept`. An LF's count
// is 10 and a CR's 13, above every `kept` there is, so the LF of a CR LF
// passes neither test. A byte 0, where the text ends, ends the run wherever
// it is. block[-1] must be readable.
//
// For "\r\n\x82" with kept = 2, at bytes 1 and 2: byte 1, an LF after a CR,
// starts no line; byte 2 follows an LF and its count is 2: it ends the run.
// With kStarts, also every line start.
struct Sse2Blocks {
  template <bool kStarts>
  VANTREL_INLINE static RunMasks At(const char* block, int kept) {
    RunMasks m;
#if defined(__SSE2__)
    const __m128i lf = _mm_set1_epi8('\n'), cr = _mm_set1_epi8('\r');
    const __m128i countBits = _mm_set1_epi8(0x0F);
    const __m128i above = _mm_set1_epi8(static_cast<char>(kept + 1));
    __m128i breaks = _mm_setzero_si128();
#pragma GCC unroll 4
    for (int k = 0; k < 4; ++k) {
      const __m128i cur = _mm_loadu_si128(reinterpret_cast<const __m128i*>(block + 16 * k));
      const __m128i prev = _mm_loadu_si128(reinterpret_cast<const __m128i*>(block + 16 * k - 1));
      const __m128i afterLf = _mm_cmpeq_epi8(prev, lf), afterCr = _mm_cmpeq_epi8(prev, cr);
      const __m128i afterBreak = _mm_or_si128(afterLf, afterCr);
      const __m128i curLf = _mm_cmpeq_epi8(cur, lf);
      // Counts are 0 to 15, so the signed compare orders them.
      const __m128i small = _mm_cmpgt_epi8(above, _mm_and_si128(cur, countBits));
      const __m128i hit = _mm_or_si128(
          _mm_or_si128(_mm_and_si128(afterBreak, _mm_or_si128(small, _mm_cmpeq_epi8(cur, cr))),
                       _mm_and_si128(afterLf, curLf)),
          _mm_cmpeq_epi8(cur, _mm_setzero_si128()));
      m.ends |= uint64_t{static_cast<uint32_t>(_mm_movemask_epi8(hit))} << (16 * k);
      if constexpr (kStarts) {
        const __m128i start = _mm_andnot_si128(_mm_and_si128(afterCr, curLf), afterBreak);
        m.starts |= uint64_t{static_cast<uint32_t>(_mm_movemask_epi8(start))} << (16 * k);
      }
      breaks = _mm_or_si128(breaks, afterBreak);
    }
    m.anyBreak = _mm_movemask_epi8(breaks) != 0;
#else
    for (int k = 0; k < 64; ++k) {
      const char prev = block[k - 1], cur = block[k];
      const bool afterLf = prev == '\n', afterBreak = afterLf || prev == '\r';
      const bool small = (static_cast<unsigned char>(cur) & 0x0F) <= kept;
      m.ends |= uint64_t{(afterBreak && (small || cur == '\r')) || (afterLf && cur == '\n') ||
                         cur == '\0'}
                << k;
      m.starts |= uint64_t{kStarts && (afterLf || (afterBreak && cur != '\n'))} << k;
      m.anyBreak |= afterBreak;
    }
#endif
    return m;
  }
};

#if VANTREL_PICKS_COPIES
// The same, 32 bytes at a time, for x86-64-v3 processors; inlined into the
// copy of the skip compiled for them. Unlike the load's pass, which only
// counts, the skip needs each byte's bit, and the compiler's own vectors
// give no 32-byte movemask outside a function compiled for AVX2: one body
// over them took two 16-byte masks a vector, a third more instructions.
struct Avx2Blocks {
  template <bool kStarts>
  VANTREL_TARGET_V3 static RunMasks At(const char* block, int kept) {
    RunMasks m;
    const __m256i lf = _mm256_set1_epi8('\n'), cr = _mm256_set1_epi8('\r');
    const __m256i countBits = _mm256_set1_epi8(0x0F);
    const __m256i above = _mm256_set1_epi8(static_cast<char>(kept + 1));
    __m256i breaks = _mm256_setzero_si256();
#pragma GCC unroll 2
    for (int k = 0; k < 2; ++k) {
      const __m256i cur = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(block + 32 * k));
      const __m256i prev = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(block + 32 * k - 1));
      const __m256i afterLf = _mm256_cmpeq_epi8(prev, lf), afterCr = _mm256_cmpeq_epi8(prev, cr);
      const __m256i afterBreak = _mm256_or_si256(afterLf, afterCr);
      const __m256i curLf = _mm256_cmpeq_epi8(cur, lf);
      const __m256i small = _mm256_cmpgt_epi8(above, _mm256_and_si256(cur, countBits));
      const __m256i hit = _mm256_or_si256(
          _mm256_or_si256(
              _mm256_and_si256(afterBreak, _mm256_or_si256(small, _mm256_cmpeq_epi8(cur, cr))),
              _mm256_and_si256(afterLf, curLf)),
          _mm256_cmpeq_epi8(cur, _mm256_setzero_si256()));
      m.ends |= uint64_t{static_cast<uint32_t>(_mm256_movemask_epi8(hit))} << (32 * k);
      if constexpr (kStarts) {
        const __m256i start = _mm256_andnot_si256(_mm256_and_si256(afterCr, curLf), afterBreak);
        m.starts |= uint64_t{static_cast<uint32_t>(_mm256_movemask_epi8(start))} << (32 * k);
      }
      breaks = _mm256_or_si256(breaks, afterBreak);
    }
    m.anyBreak = !_mm256_testz_si256(breaks, breaks);
    return m;
  }
};
#endif

// The lines that start below bit `below` (1 to 64) of `starts`.
inline int32_t StartsBelow(uint64_t starts, size_t below) {
  return std::popcount(below == 64 ? starts : starts & ((uint64_t{1} << below) - 1));
}

template <typename Blocks, bool kCount>
VANTREL_INLINE inline SharedRunEnd Skip(std::string_view text, size_t from, size_t bound,
                                        size_t kept) {
  const char* const data = text.data();
  const size_t size = text.size();
  const int keptCount = static_cast<int>(kept);
  int breakFree = 0;  // blocks in a row without a break
  int32_t lines = 0;  // passed over, when counted
  size_t at = from;
  // Whole blocks below the bound, which is at most the text's size.
  for (; bound - at >= 64; at += 64) {
    const RunMasks m = Blocks::template At<kCount>(data + at, keptCount);
    if (m.ends != 0) {
      const auto bit = static_cast<size_t>(std::countr_zero(m.ends));
      if constexpr (kCount) lines += StartsBelow(m.starts, bit);
      return {at + bit, true, lines};
    }
    if constexpr (kCount) lines += std::popcount(m.starts);
    breakFree = m.anyBreak ? 0 : breakFree + 1;
    if (breakFree == kBreakFreeBlocks) return {at + 64, false};
  }
  if (at >= bound) return {bound, true, lines};
  // The block the bound cuts, the text's last bytes padded, when they are
  // short of a block, with bytes that break no line.
  char padded[65];
  const char* block = data + at;
  if (size - at < 64) {
    padded[0] = data[at - 1];
    std::memcpy(padded + 1, block, size - at);
    std::memset(padded + 1 + (size - at), 'a', 64 - (size - at));
    block = padded + 1;
  }
  const RunMasks m = Blocks::template At<kCount>(block, keptCount);
  const uint64_t ends = m.ends & ((uint64_t{1} << (bound - at)) - 1);
  const size_t stop = ends != 0 ? static_cast<size_t>(std::countr_zero(ends)) : bound - at;
  if constexpr (kCount) lines += StartsBelow(m.starts, stop);
  // A long line that reaches this block holds the break-free blocks before
  // it that the loop counted.
  return {at + stop, true, lines};
}

template <typename Blocks>
VANTREL_INLINE inline SharedRunEnd SkipCopy(std::string_view text, size_t from, size_t bound,
                                            size_t kept, bool countLines) {
  return countLines ? Skip<Blocks, true>(text, from, bound, kept)
                    : Skip<Blocks, false>(text, from, bound, kept);
}

SharedRunEnd SkipSse2(std::string_view text, size_t from, size_t bound, size_t kept,
                      bool countLines) {
  return SkipCopy<Sse2Blocks>(text, from, bound, kept, countLines);
}

#if VANTREL_PICKS_COPIES
VANTREL_TARGET_V3 SharedRunEnd SkipV3(std::string_view text, size_t from, size_t bound, size_t kept,
                                      bool countLines) {
  return SkipCopy<Avx2Blocks>(text, from, bound, kept, countLines);
}
#endif

// The copy for this processor.
SharedRunSkipper PickSkip() {
#if VANTREL_PICKS_COPIES
  if (RunnableLevel() == ProcessorLevel::kV3) return &SkipV3;
#endif
  return &SkipSse2;
}

}  // namespace

SharedRunEnd SkipSharedRun(std::string_view text, size_t from, size_t bound, size_t kept,
                           bool countLines) {
  static const SharedRunSkipper skip = PickSkip();
  return skip(text, from, bound, kept, countLines);
}

std::vector<SharedRunSkipper> SharedRunSkippers() {
  std::vector<SharedRunSkipper> copies = {&SkipSse2};
  if (PickSkip() != &SkipSse2) copies.push_back(PickSkip());
  return copies;
}

}  // namespace vantrel
