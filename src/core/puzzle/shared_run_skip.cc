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

// The top bit of each of the kBytes bytes at `v`, byte k as bit k of the
// result. SSE2's movemask takes 16 bytes at a time; the x86-64-v3 copy
// encodes it with VEX.
template <size_t kBytes>
VANTREL_INLINE inline uint64_t TopBits(const void* v) {
  const auto* const bytes = static_cast<const char*>(v);
  uint64_t bits = 0;
#if defined(__SSE2__)
  for (size_t i = 0; i < kBytes; i += 16) {
    __m128i part;
    std::memcpy(&part, bytes + i, sizeof part);
    bits |= uint64_t{static_cast<uint32_t>(_mm_movemask_epi8(part))} << i;
  }
#else
  for (size_t i = 0; i < kBytes; ++i) bits |= uint64_t{static_cast<uint8_t>(bytes[i]) >> 7} << i;
#endif
  return bits;
}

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
//
// The vectors are the compiler's own, of kVectorBytes: 16 for SSE2, 32 for
// the x86-64-v3 copy of the skip, into which this is inlined. Each compare
// gives 0xFF (-1) per byte where it holds.
template <size_t kVectorBytes, bool kStarts>
VANTREL_INLINE inline RunMasks BlockAt(const char* block, int kept) {
  typedef uint8_t Bytes __attribute__((vector_size(kVectorBytes)));
  typedef int8_t SignedBytes __attribute__((vector_size(kVectorBytes)));
  const auto above = static_cast<int8_t>(kept + 1);
  RunMasks m;
  Bytes breaks{};
#pragma GCC unroll 4
  for (size_t k = 0; k < 64; k += kVectorBytes) {
    Bytes cur, prev;
    std::memcpy(&cur, block + k, sizeof cur);
    std::memcpy(&prev, block + k - 1, sizeof prev);
    const Bytes afterLf = reinterpret_cast<Bytes>(prev == '\n');
    const Bytes afterCr = reinterpret_cast<Bytes>(prev == '\r');
    const Bytes afterBreak = afterLf | afterCr;
    const Bytes curLf = reinterpret_cast<Bytes>(cur == '\n');
    // Counts are 0 to 15, so the signed compare orders them.
    const Bytes small = reinterpret_cast<Bytes>(reinterpret_cast<SignedBytes>(cur & 0x0F) < above);
    const Bytes hit = (afterBreak & (small | reinterpret_cast<Bytes>(cur == '\r'))) |
                      (afterLf & curLf) | reinterpret_cast<Bytes>(cur == 0);
    m.ends |= TopBits<kVectorBytes>(&hit) << k;
    if constexpr (kStarts) {
      const Bytes start = afterBreak & ~(afterCr & curLf);
      m.starts |= TopBits<kVectorBytes>(&start) << k;
    }
    breaks |= afterBreak;
  }
  m.anyBreak = TopBits<kVectorBytes>(&breaks) != 0;
  return m;
}

// The lines that start below bit `below` (1 to 64) of `starts`.
inline int32_t StartsBelow(uint64_t starts, size_t below) {
  return std::popcount(below == 64 ? starts : starts & ((uint64_t{1} << below) - 1));
}

template <size_t kVectorBytes, bool kCount>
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
    const RunMasks m = BlockAt<kVectorBytes, kCount>(data + at, keptCount);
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
  const RunMasks m = BlockAt<kVectorBytes, kCount>(block, keptCount);
  const uint64_t ends = m.ends & ((uint64_t{1} << (bound - at)) - 1);
  const size_t stop = ends != 0 ? static_cast<size_t>(std::countr_zero(ends)) : bound - at;
  if constexpr (kCount) lines += StartsBelow(m.starts, stop);
  // A long line that reaches this block holds the break-free blocks before
  // it that the loop counted.
  return {at + stop, true, lines};
}

template <size_t kVectorBytes>
VANTREL_INLINE inline SharedRunEnd SkipCopy(std::string_view text, size_t from, size_t bound,
                                            size_t kept, bool countLines) {
  return countLines ? Skip<kVectorBytes, true>(text, from, bound, kept)
                    : Skip<kVectorBytes, false>(text, from, bound, kept);
}

SharedRunEnd SkipSse2(std::string_view text, size_t from, size_t bound, size_t kept,
                      bool countLines) {
  return SkipCopy<16>(text, from, bound, kept, countLines);
}

#if VANTREL_PICKS_COPIES
VANTREL_TARGET_V3 SharedRunEnd SkipV3(std::string_view text, size_t from, size_t bound, size_t kept,
                                      bool countLines) {
  return SkipCopy<32>(text, from, bound, kept, countLines);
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
