/*
 * Handles the appends that Push leaves over, such as those that start a block or turn it wide, and
 * the room of the three buffers.
 */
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
  // With a first offset of 1000, 1254 still fits as 254, but 1255 would read as kWide.
  if (distance < kWide) {
    distance_.Push(static_cast<uint8_t>(distance));
    return;
  }
  // The block no longer fits its bytes: move its offsets to the side table.
  const size_t first = block * kBlock;
  const size_t at = wide_.Size();
  wide_.ReserveMore(kBlock);
  // Takes the places of the whole block now, so that its later offsets are only written in place.
  wide_.SetSize(at + kBlock);
  for (size_t j = first; j < i; ++j) {
    wide_[at + (j - first)] = bases_[block] + distance_[j];
    distance_[j] = kWide;
  }
  wide_[at + (i - first)] = offset;
  // Set only now, as the loop above still needs the block's first offset.
  bases_[block] = static_cast<uint32_t>(at);
  distance_.Push(kWide);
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

}  // namespace vantrel
