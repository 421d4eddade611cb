#include "compact_offsets.h"

namespace vantrel {

void CompactOffsets::PushSlow(uint32_t offset) {
  const size_t i = Size();
  const size_t block = i / kBlock;
  if (i % kBlock == 0) {
    bases_.Push(offset);
    distance_.Push(0);
    return;
  }
  if (distance_[i - 1] == kWide) {
    wide_[bases_[block] + i % kBlock] = offset;
    distance_.Push(kWide);
    return;
  }
  const uint32_t distance = offset - bases_[block];
  if (distance < kWide) {
    distance_.Push(static_cast<uint8_t>(distance));
    return;
  }
  // The block no longer fits its bytes: move its offsets to the side table.
  const size_t first = block * kBlock;
  const size_t at = wide_.Size();
  wide_.ReserveMore(kBlock);
  wide_.SetSize(at + kBlock);
  for (size_t j = first; j < i; ++j) {
    wide_[at + (j - first)] = bases_[block] + distance_[j];
    distance_[j] = kWide;
  }
  wide_[at + (i - first)] = offset;
  bases_[block] = static_cast<uint32_t>(at);
  distance_.Push(kWide);
}

void CompactOffsets::Append(const uint32_t* offsets, size_t count) {
  distance_.ReserveMore(count);
  bases_.ReserveMore(count / kBlock + 1);
  // The state of the block being filled in locals: a byte written might
  // otherwise change the members, as far as the compiler knows.
  uint8_t* distance = distance_.Data();
  size_t i = distance_.Size();
  uint32_t base = i % kBlock != 0 ? bases_[i / kBlock] : 0;
  for (size_t k = 0; k < count; ++k) {
    // A whole block of offsets close enough together for their bytes, the
    // common case, is written at once: the offsets ascend, so its last one
    // tells whether all fit.
    if (i % kBlock == 0 && count - k >= kBlock && offsets[k + kBlock - 1] - offsets[k] < kWide) {
      base = offsets[k];
      bases_.PushWithinCapacity(base);
      for (size_t j = 0; j < kBlock; ++j) {
        distance[i + j] = static_cast<uint8_t>(offsets[k + j] - base);
      }
      i += kBlock;
      k += kBlock - 1;
      continue;
    }
    if (i % kBlock != 0 && distance[i - 1] != kWide && offsets[k] - base < kWide) {
      distance[i++] = static_cast<uint8_t>(offsets[k] - base);
      continue;
    }
    distance_.SetSize(i);
    PushSlow(offsets[k]);
    i = distance_.Size();
    distance = distance_.Data();
    base = bases_[(i - 1) / kBlock];
  }
  distance_.SetSize(i);
}

void CompactOffsets::Reserve(size_t count) {
  distance_.Reserve(count);
  bases_.Reserve(count / kBlock + 1);
}

void CompactOffsets::ShrinkToFit() {
  distance_.ShrinkToFit();
  bases_.ShrinkToFit();
  wide_.ShrinkToFit();
}

void CompactOffsets::Clear() {
  distance_.Release();
  bases_.Release();
  wide_.Release();
}

size_t CompactOffsets::HeapBytes() const {
  return distance_.Capacity() + (bases_.Capacity() + wide_.Capacity()) * sizeof(uint32_t);
}

}  // namespace vantrel
