#pragma once

#include <cstddef>
#include <cstdint>

#include "check.h"
#include "pod_buffer.h"

namespace vantrel {

// An ascending sequence of 32-bit offsets, such as where each entry of a
// word list starts, in little more than one byte per offset.
//
// The offsets are grouped in blocks of kBlock. A block keeps its first offset
// in full and each offset as its distance from that one, in a byte. A block
// whose offsets spread over kWide bytes or more (long entries) keeps them in
// full instead: all its distance bytes read kWide, and its full value is then
// the place of its kBlock offsets in a side table.
class CompactOffsets {
 public:
  static constexpr size_t kBlock = 32;

  size_t Size() const { return distance_.Size(); }

  // Appends `offset`, which must not be below the last one.
  void Push(uint32_t offset) {
    VANTREL_ASSERT(Size() == 0 || offset >= (*this)[Size() - 1]);
    // Most offsets go into a block that has begun and fits its bytes.
    const size_t i = distance_.Size();
    if (i % kBlock != 0 && i < distance_.Capacity() && distance_[i - 1] != kWide) {
      const uint32_t distance = offset - bases_[i / kBlock];
      if (distance < kWide) {
        distance_.PushWithinCapacity(static_cast<uint8_t>(distance));
        return;
      }
    }
    PushSlow(offset);
  }

  // Offset `i`; requires i < Size().
  uint32_t operator[](size_t i) const {
    VANTREL_ASSERT(i < Size());
    const uint8_t distance = distance_[i];
    const uint32_t base = bases_[i / kBlock];
    return distance != kWide ? base + distance : wide_[base + i % kBlock];
  }

  // Makes room for `count` offsets in all; untouched room costs no memory.
  void Reserve(size_t count);
  void ShrinkToFit();
  void Clear();

 private:
  static constexpr uint8_t kWide = 0xFF;

  void PushSlow(uint32_t offset);

  PodBuffer<uint8_t> distance_;  // one per offset
  PodBuffer<uint32_t> bases_;    // one per block
  PodBuffer<uint32_t> wide_;     // kBlock per wide block
};

}  // namespace vantrel
