#include "initial_walk.h"

#include <cstring>

#include "compiler.h"
#include "packed_entry.h"
#include "processor_level.h"

namespace vantrel {
namespace {

// Whether byte `at` (at least 1) starts a line that shares nothing, or is a
// 0: a line starts after an LF, and after a CR that no LF follows. CR and LF
// have counts of 13 and 10, so an empty line shares something here.
inline bool IsHit(const char* data, size_t at) {
  const char before = data[at - 1], byte = data[at];
  const bool starts = before == '\n' || (before == '\r' && byte != '\n');
  return byte == '\0' || (starts && (static_cast<unsigned char>(byte) & kPrefixMask) == 0);
}

// The first hit from `from` (at least 1) on, below `size`, or `size`. Blocks
// of kBlock bytes are tested as a whole with vectors of kVectorBytes, the
// compiler's own; only a block that holds a hit, which a list in order has
// about 26 of, is looked at byte by byte. A byte with a count of 0 is no LF,
// so any break before it starts a line there.
template <size_t kVectorBytes>
VANTREL_INLINE inline size_t NextHitWith(const char* data, size_t from, size_t size) {
  typedef uint8_t Bytes __attribute__((vector_size(kVectorBytes)));
  // Two cache lines: the test of a block costs as much as the bytes of one.
  constexpr size_t kBlock = 128;
  size_t at = from;
  for (; size - at >= kBlock; at += kBlock) {
    Bytes any{};
#pragma GCC unroll 8
    for (size_t k = 0; k < kBlock; k += kVectorBytes) {
      Bytes x, before;
      std::memcpy(&x, data + at + k, sizeof x);
      std::memcpy(&before, data + at + k - 1, sizeof before);
      const Bytes afterBreak =
          reinterpret_cast<Bytes>(before == '\n') | reinterpret_cast<Bytes>(before == '\r');
      any |= (afterBreak & reinterpret_cast<Bytes>((x & kPrefixMask) == 0)) |
             reinterpret_cast<Bytes>(x == 0);
    }
    uint64_t words[kVectorBytes / 8];
    std::memcpy(words, &any, sizeof words);
    uint64_t seen = 0;
    for (const uint64_t word : words) seen |= word;
    if (seen != 0) break;
  }
  for (; at < size; ++at) {
    if (IsHit(data, at)) return at;
  }
  return size;
}

using NextHitCopy = size_t (*)(const char*, size_t, size_t);

size_t NextHitSse2(const char* data, size_t from, size_t size) {
  return NextHitWith<16>(data, from, size);
}

#if VANTREL_PICKS_COPIES
VANTREL_TARGET_V3 size_t NextHitV3(const char* data, size_t from, size_t size) {
  return NextHitWith<32>(data, from, size);
}
#endif

// The copy for this processor.
NextHitCopy PickNextHit() {
#if VANTREL_PICKS_COPIES
  if (RunnableLevel() == ProcessorLevel::kV3) return &NextHitV3;
#endif
  return &NextHitSse2;
}

size_t NextHit(const char* data, size_t from, size_t size) {
  static const NextHitCopy copy = PickNextHit();
  return copy(data, from, size);
}

}  // namespace

InitialWalk::Place InitialWalk::Find(char letter) {
  const auto wanted = static_cast<unsigned char>(letter);
  while (last_ < wanted && !ended_) Step();
  if (last_ < wanted) return {end_, false};
  const unsigned slot = wanted - 'a';
  return {starts_[slot], ((present_ >> slot) & 1) != 0};
}

void InitialWalk::PassTo(char letter, size_t byte, bool textEnds) {
  if (ended_ || last_ != static_cast<unsigned char>(letter) || byte <= at_) return;
  at_ = byte;
  if (textEnds) {
    ended_ = true;
    end_ = byte;
  }
}

void InitialWalk::Step() {
  const char* const data = bytes_.data();
  const size_t size = bytes_.size();
  // The letter of the line at `start` after a flag byte with a count of 0,
  // or 0 when it has none; a 0 after the flag byte ends the text there.
  const auto letterAt = [&](size_t start) -> unsigned {
    if ((static_cast<unsigned char>(data[start]) & kPrefixMask) != 0 || start + 1 >= size) return 0;
    const char next = data[start + 1];
    return next == '\n' || next == '\r' ? 0 : static_cast<unsigned char>(next);
  };
  if (at_ == 0) {
    // The first line, which starts 'a' or a later letter whatever it holds.
    if (size == 0 || data[0] == '\0') {
      ended_ = true;
      return;
    }
    const unsigned initial = letterAt(0);
    Take(initial >= 'a' && initial <= 'z' ? initial : 'a', 0);
    at_ = 1;
    return;
  }
  for (;;) {
    const size_t hit = NextHit(data, at_, size);
    if (hit == size || data[hit] == '\0') {
      ended_ = true;
      end_ = hit;
      at_ = hit;
      return;
    }
    at_ = hit + 1;
    const unsigned initial = letterAt(hit);
    if (initial > last_ && initial <= 'z') {
      Take(initial, hit);
      return;
    }
  }
}

void InitialWalk::Take(unsigned initial, size_t start) {
  // The letters skipped since the last initial start here too.
  for (unsigned slot = last_ + 1; slot <= initial; ++slot) starts_[slot - 'a'] = start;
  present_ |= uint32_t{1} << (initial - 'a');
  last_ = initial;
}

}  // namespace vantrel
