#include "line_scan.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>
#include <limits>

#include "check.h"
#include "compiler.h"
#include "entry_summary.h"
#include "line_breaks.h"
#include "line_text.h"
#include "packed_entry.h"
#include "processor_level.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

// Feed and Finish count the bits of several masks in every block, so they
// come in a population-count copy and an x86-64-v3 copy too (see
// RunnableLevel).

namespace vantrel {
namespace {

// For each byte of a block of 64: is it a CR, an LF; is its flag bit 6, 5
// or 4 set; is its shared-prefix count 0.
struct ScanMasks {
  BreakMasks breaks;
  uint64_t flag6 = 0, flag5 = 0, flag4 = 0;
  uint64_t noPrefix = 0;
};

// With kFlags false, the flag masks stay clear: a scan for the initials
// needs only the breaks and the shared counts of 0.
template <bool kFlags>
VANTREL_INLINE inline ScanMasks ScanMasksAt(const char* p, size_t n) {
  ScanMasks m;
  m.breaks = MasksAt(p, n);
  size_t i = 0;
#if defined(__SSE2__)
  if (n == 64) {
    const __m128i prefix = _mm_set1_epi8(static_cast<char>(kPrefixMask));
    const __m128i zero = _mm_setzero_si128();
    // The top bit of each of the 16 bytes, as 16 bits.
    const auto mask = [](__m128i bytes) {
      return static_cast<uint64_t>(static_cast<uint32_t>(_mm_movemask_epi8(bytes)));
    };
    for (; i < 64; i += 16) {
      const __m128i x = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + i));
      // Movemask reads bit 7 of each byte; a shift left by k brings bit 7 - k
      // there. SSE2 has no byte shift, so x + x shifts by 1 and the 16-bit
      // lane shifts by 2 and 3: the bits that a lane's low byte loses into
      // its high byte land at the high byte's bits 0 to 2, never at bit 7,
      // so each byte's bit 7 is its own. For the byte 0xA3 (bits 7, 5, 1
      // and 0), bit 7 becomes 0 after << 1 (bit 6 clear), 1 after << 2 (bit
      // 5) and 0 after << 3 (bit 4): flag 5 only.
      if constexpr (kFlags) {
        m.flag6 |= mask(_mm_add_epi8(x, x)) << i;
        m.flag5 |= mask(_mm_slli_epi16(x, 2)) << i;
        m.flag4 |= mask(_mm_slli_epi16(x, 3)) << i;
      }
      m.noPrefix |= mask(_mm_cmpeq_epi8(_mm_and_si128(x, prefix), zero)) << i;
    }
    return m;
  }
#endif
  for (; i < n; ++i) {
    const auto byte = static_cast<uint8_t>(p[i]);
    if constexpr (kFlags) {
      m.flag6 |= static_cast<uint64_t>((byte & kFlag6Bit) != 0) << i;
      m.flag5 |= static_cast<uint64_t>((byte & kFlag5Bit) != 0) << i;
      m.flag4 |= static_cast<uint64_t>((byte & kFlag4Bit) != 0) << i;
    }
    m.noPrefix |= static_cast<uint64_t>((byte & kPrefixMask) == 0) << i;
  }
  return m;
}

// Whether two set bits of `starts` lie more than `gap` apart with none
// between them: whether some line of the block starts more than `gap` bytes
// after the line before it.
VANTREL_INLINE inline bool HasGapAbove(uint64_t starts, int64_t gap) {
  if (std::popcount(starts) < 2) return false;
  if (gap < 1) return true;
  if (gap >= 63) return false;
  // Two starts more than `gap` apart have at least `gap` clear bits between
  // them: the question is whether `starts` has a run of `gap` clear bits
  // between its lowest and highest set bits. With two starts, 0 <= low <
  // high <= 63, so both shifts stay below 64.
  const int low = std::countr_zero(starts), high = 63 - std::countl_zero(starts);
  const uint64_t between = (~uint64_t{0} >> (64 - high)) & ~((uint64_t{2} << low) - 1);

  // A quick no for the common case, a filter that errs only towards yes: a
  // run of 31 or more clear bits holds a whole aligned 16-bit group, so with
  // no group of `marked` all clear there is no such run. The group test is
  // the SWAR zero-lane test: (x - 0x0001...) & ~x & 0x8000... has a lane's
  // top bit set only where the lane is 0, or where a borrow out of a zero
  // lane below turns a lane of 1 into 0xFFFF, so it is not zero exactly
  // when some lane is 0. For marked = 0xFFFF'0000'FFFF'FFFF the lane of 0
  // gives 0xFFFF & 0xFFFF & 0x8000: a yes. A group that is clear within a
  // shorter run (a gap of 40 over a run of 20) also says yes; the exact
  // test below then tells.
  const uint64_t marked = starts | ~between;
  constexpr uint64_t kGroupLow = 0x0001000100010001, kGroupHigh = 0x8000800080008000;
  if (gap >= 31 && ((marked - kGroupLow) & ~marked & kGroupHigh) == 0) return false;

  // The exact test, by doubling: bit i of `run` tells that bits i to
  // i + width - 1 are all clear between the starts. `run & (run >> width)`
  // then tells the same for twice the width, and a last shift by
  // gap - width (at most width) joins two overlapping runs of `width` into
  // one of `gap`. For gap = 5: shifts by 1 and 2 give runs of 4, and a
  // last shift by 1 runs of 5.
  uint64_t run = ~starts & between;
  int64_t width = 1;
  for (; width * 2 <= gap; width *= 2) run &= run >> width;
  if (gap > width) run &= run >> (gap - width);
  return run != 0;
}

#if defined(__GNUC__)
#define VANTREL_PASSES_STRETCHES 1
// For a scan of the initials, the kBytes bytes at `p`, with the byte before
// them at p[-1], in one pass without masks: how many lines start among them,
// whether any of those may start an initial, and whether any byte is a 0.
// A line starts after an LF, and after a CR that no LF follows: for "a\r\nb"
// the byte 'b' (after the LF) starts one and the LF does not. A line may
// start an initial when its first byte has a shared count of 0, which a well
// formed list has about 26 of; such a byte is no break (CR and LF have
// counts of 13 and 10).
//
// The vectors are the compiler's own, of kVectorBytes: 16 for SSE2, 32 for
// AVX2, whose copy of the scan asks for them (wider vectors than the
// processor has would be taken apart byte by byte). Each compare gives 0xFF
// (-1) per byte where it holds, so subtracting it counts; a byte's count
// stays below 256.
struct Stretch {
  int lines;
  bool mayStartInitial;
  bool hasZero;
};

template <size_t kVectorBytes, size_t kBytes>
VANTREL_INLINE inline Stretch StretchAt(const char* p) {
  typedef uint8_t Bytes __attribute__((vector_size(kVectorBytes)));
  constexpr size_t kWords = kVectorBytes / 8;
  static_assert(kBytes % kVectorBytes == 0 && kBytes / kVectorBytes < 256);
  Bytes counts{}, heads{};
  Bytes least = ~Bytes{};  // the least byte seen, 0 only where a byte was
  // Four vectors a round: the loop's own steps cost less.
#pragma GCC unroll 4
  for (size_t i = 0; i < kBytes; i += kVectorBytes) {
    Bytes x, before;
    std::memcpy(&x, p + i, sizeof x);
    std::memcpy(&before, p + i - 1, sizeof before);
    const Bytes afterLf = reinterpret_cast<Bytes>(before == '\n');
    const Bytes afterCr = reinterpret_cast<Bytes>(before == '\r');
    const Bytes start = afterLf | (afterCr & ~reinterpret_cast<Bytes>(x == '\n'));
    counts -= start;
    heads |= start & reinterpret_cast<Bytes>((x & kPrefixMask) == 0);
    least = least < x ? least : x;
  }
  const Bytes zeros = reinterpret_cast<Bytes>(least == 0);
  uint64_t c[kWords], h[kWords], z[kWords];
  std::memcpy(c, &counts, sizeof c);
  std::memcpy(h, &heads, sizeof h);
  std::memcpy(z, &zeros, sizeof z);
  // The byte counts, added pairwise into 16-bit lanes and then across: at
  // most 256 in a lane, 1024 in all.
  constexpr uint64_t kEvenBytes = 0x00FF00FF00FF00FF;
  uint64_t pairs = 0, anyHead = 0, anyZero = 0;
  for (size_t w = 0; w < kWords; ++w) {
    pairs += (c[w] & kEvenBytes) + ((c[w] >> 8) & kEvenBytes);
    anyHead |= h[w];
    anyZero |= z[w];
  }
  const auto lines = static_cast<int>((pairs * 0x0001000100010001) >> 48);
  return {lines, anyHead != 0, anyZero != 0};
}
#endif
}  // namespace

// Inlined into each copy of Feed and Finish.
template <LineScan::Gather kGather>
VANTREL_INLINE inline bool LineScan::Block(State& s, const char* text, size_t n, size_t size) {
  const size_t at = s.scanned;
  const char* const p = text + at;
  const ScanMasks m = ScanMasksAt<kGather == Gather::kSummary>(p, n);
  const uint64_t starts = BreaksAt(m.breaks, n, s.before).starts;
  if (starts == 0) return true;
  const int lines = std::popcount(starts);
  if (s.count + lines > maxEntries_) return false;

  // Line numbers s.count to s.count + lines - 1 start here; one of them
  // starts a chunk when the next chunk's first line is among them.
  if (s.count + lines > s.nextChunk) {
    int64_t line = s.count;
    for (uint64_t left = starts; left != 0; left &= left - 1, ++line) {
      if (line == s.nextChunk) {
        chunkStarts_.push_back(static_cast<uint32_t>(at + std::countr_zero(left)));
        s.nextChunk += static_cast<int64_t>(LineText::kChunk);
      }
    }
  }

  if constexpr (kGather != Gather::kCount) {
    // A line's first byte is its flag byte, unless it is a break: then the
    // line is empty.
    const uint64_t flagged = starts & ~(m.breaks.lf | m.breaks.cr);
    if (s.count == 0 || (flagged & m.noPrefix) != 0) {
      // A line that shares nothing may start an initial, and so does the
      // first: the summary takes each line's first two bytes.
      for (uint64_t left = starts; left != 0; left &= left - 1) {
        const size_t start = at + std::countr_zero(left);
        size_t head = 0;
        if (((flagged >> (start - at)) & 1) != 0) {
          head = start + 1 < size && text[start + 1] != '\n' && text[start + 1] != '\r' ? 2 : 1;
        }
        if constexpr (kGather == Gather::kSummary) {
          summary_->AddHead(std::string_view(text + start, head));
        } else {
          initials_->AddHead(std::string_view(text + start, head));
        }
      }
    } else if constexpr (kGather == Gather::kSummary) {
      summary_->AddCounted(lines, std::popcount(flagged & m.flag6),
                           std::popcount(flagged & m.flag5), std::popcount(flagged & m.flag4));
    } else {
      initials_->AddCounted(lines);
    }
  }
  if constexpr (kGather == Gather::kSummary) {
    // A line's word is at most its bytes less its break and flag byte, plus
    // a shared prefix of 15: a line whose next starts at most `gap` bytes on
    // cannot be longer than the longest so far. The test errs only towards
    // looking: TakeLength works out the exact length of each line it lets
    // through.
    const int64_t gap = static_cast<int64_t>(summary_->MaxLength()) + 2 - kMaxSharedPrefix;
    const size_t first = at + std::countr_zero(starts);
    if (s.count > 0 && static_cast<int64_t>(first - s.lastStart) > gap) {
      TakeLength(text, s.lastStart, first);
    }
    if (HasGapAbove(starts, gap)) {
      size_t before = first;
      for (uint64_t left = starts & (starts - 1); left != 0; left &= left - 1) {
        const size_t start = at + std::countr_zero(left);
        if (static_cast<int64_t>(start - before) > gap) TakeLength(text, before, start);
        before = start;
      }
    }
  }
  s.lastStart = at + 63 - std::countl_zero(starts);
  s.count += lines;
  return true;
}

#if defined(VANTREL_PASSES_STRETCHES)
template <size_t kBytes, size_t kVectorBytes>
VANTREL_INLINE inline bool LineScan::PassOver(State& s, const char* text) {
  const char* const p = text + s.scanned;
  const Stretch stretch = StretchAt<kVectorBytes, kBytes>(p);
  if ((endAtZero_ && stretch.hasZero) || stretch.mayStartInitial ||
      s.count + stretch.lines > s.nextChunk || s.count + stretch.lines > maxEntries_) {
    return false;
  }
  s.count += stretch.lines;
  initials_->AddCounted(stretch.lines);
  s.before = {p[kBytes - 1] == '\r', p[kBytes - 1] == '\n'};
  s.scanned += kBytes;
  return true;
}
#endif

template <LineScan::Gather kGather, size_t kVectorBytes>
VANTREL_INLINE inline bool LineScan::Blocks(State& s, const char* text, size_t& size) {
  // A block is scanned once the byte after it is there: a line that starts
  // at the block's last byte gives the summary its first two bytes.
  while (s.scanned + 64 < size) {
    if (s.scanned % kStretch == 0) {
      const size_t left = size - s.scanned;
#if defined(VANTREL_PASSES_STRETCHES)
      // Most stretches only add to the count of a scan of the initials.
      if constexpr (kGather == Gather::kInitials) {
        if (s.scanned > 0 && left > kStretch && PassOver<kStretch, kVectorBytes>(s, text)) {
          continue;
        }
      }
#endif
      // The stretch, and the byte after it that its last block may read, go
      // block by block; the text ends before the first 0 among them.
      if (endAtZero_) {
        if (const void* zero = std::memchr(text + s.scanned, '\0', std::min(left, kStretch + 1))) {
          size = static_cast<size_t>(static_cast<const char*>(zero) - text);
          continue;
        }
      }
    }
#if defined(VANTREL_PASSES_STRETCHES)
    // So do most blocks of a stretch where an initial or a chunk starts.
    if constexpr (kGather == Gather::kInitials) {
      if (s.scanned > 0 && PassOver<64, kVectorBytes>(s, text)) continue;
    }
#endif
    if (!Block<kGather>(s, text, 64, size)) return false;
    s.scanned += 64;
  }
  return true;
}

template <LineScan::Gather kGather, size_t kVectorBytes>
VANTREL_INLINE inline bool LineScan::End(State& s, const char* text, size_t size) {
  if (!Blocks<kGather, kVectorBytes>(s, text, size)) return false;
  // The last bytes, when they begin a stretch, have not been looked at for
  // a 0 yet.
  if (endAtZero_ && s.scanned % kStretch == 0) {
    if (const void* zero = std::memchr(text + s.scanned, '\0', size - s.scanned)) {
      size = static_cast<size_t>(static_cast<const char*>(zero) - text);
    }
  }
  if (s.scanned < size && !Block<kGather>(s, text, size - s.scanned, size)) return false;
  s.scanned = size;
  if constexpr (kGather == Gather::kSummary) {
    if (s.count > 0) TakeLength(text, s.lastStart, size);
  }
  return true;
}

// The one body of every copy.
template <size_t kVectorBytes>
VANTREL_INLINE inline bool LineScan::ScanWith(bool finish, const char* text, size_t size) {
  State s = state_;
  bool taken;
  if (finish) {
    taken = summary_ != nullptr    ? End<Gather::kSummary, kVectorBytes>(s, text, size)
            : initials_ != nullptr ? End<Gather::kInitials, kVectorBytes>(s, text, size)
                                   : End<Gather::kCount, kVectorBytes>(s, text, size);
  } else {
    taken = summary_ != nullptr    ? Blocks<Gather::kSummary, kVectorBytes>(s, text, size)
            : initials_ != nullptr ? Blocks<Gather::kInitials, kVectorBytes>(s, text, size)
                                   : Blocks<Gather::kCount, kVectorBytes>(s, text, size);
  }
  state_ = s;
  return taken;
}

bool LineScan::Scan(bool finish, const char* text, size_t size) {
  return ScanWith<16>(finish, text, size);
}

VANTREL_TARGET_POPCNT bool LineScan::ScanWithPopcnt(bool finish, const char* text, size_t size) {
  return ScanWith<16>(finish, text, size);
}

VANTREL_TARGET_V3 bool LineScan::ScanForV3(bool finish, const char* text, size_t size) {
  return ScanWith<32>(finish, text, size);
}

LineScan::ScanCopy LineScan::PickScan() {
  switch (RunnableLevel()) {
    case ProcessorLevel::kV3:
      return &LineScan::ScanForV3;
    case ProcessorLevel::kPopcnt:
      return &LineScan::ScanWithPopcnt;
    case ProcessorLevel::kBaseline:
      break;
  }
  return &LineScan::Scan;
}

bool LineScan::Feed(const char* text, size_t size) {
  static const ScanCopy scan = PickScan();
  return (this->*scan)(false, text, size);
}

bool LineScan::Finish(const char* text, size_t size) {
  static const ScanCopy scan = PickScan();
  return (this->*scan)(true, text, size);
}

bool LineScan::FinishAtZero(const char* text, size_t size) {
  VANTREL_ASSERT(state_.scanned == 0);
  endAtZero_ = true;
  return Finish(text, size);
}

void LineScan::TakeLength(const char* text, size_t start, size_t next) {
  const size_t end = LineEndBefore(text, start, next);
  if (end == start) return;
  summary_->TakeLength(end - start - 1 + (static_cast<uint8_t>(text[start]) & kPrefixMask));
}

EntrySummary SummarizeLines(std::string_view text) {
  EntrySummary summary;
  LineScan(&summary, std::numeric_limits<int64_t>::max()).FinishAtZero(text.data(), text.size());
  return summary;
}

}  // namespace vantrel
