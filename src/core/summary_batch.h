#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>

#include "packed_entry.h"

namespace vantrel {

namespace summary_batch {

inline constexpr int kFieldBits = 16;

// For each flag byte, ones in four fields of kFieldBits: flag bits 6, 5 and 4,
// and a shared-prefix count of 0. Byte 0 stands for an empty entry (a line's
// first byte is never 0) and counts nothing. A sum of up to 2^kFieldBits - 1
// of them keeps each count in its own field.
constexpr std::array<uint64_t, 256> FlagFields() {
  std::array<uint64_t, 256> fields{};
  for (unsigned flag = 1; flag < 256; ++flag) {
    fields[flag] = uint64_t{(flag & kFlag6Bit) != 0} |
                   uint64_t{(flag & kFlag5Bit) != 0} << kFieldBits |
                   uint64_t{(flag & kFlag4Bit) != 0} << (2 * kFieldBits) |
                   uint64_t{(flag & kPrefixMask) == 0} << (3 * kFieldBits);
  }
  return fields;
}
inline constexpr std::array<uint64_t, 256> kFlagFields = FlagFields();

}  // namespace summary_batch

// The flag counts and the longest length of a run of entries, gathered one
// entry at a time with one table look-up and no branch, for an EntrySummary
// to take at once. It also tells whether any of the entries might start an
// initial, which only the summary's per-entry form can settle.
class SummaryBatch {
 public:
  // A batch takes at most this many entries.
  static constexpr size_t kMaxEntries = (size_t{1} << summary_batch::kFieldBits) - 1;

  // The batch of the `count` entries that lie back to back in `bytes`, the
  // first from `begin` to ends[0], each next one up to the next end; `count`
  // at most kMaxEntries.
  static SummaryBatch Of(const char* bytes, uint32_t begin, const uint32_t* ends, size_t count) {
    SummaryBatch batch;
    for (size_t k = 0; k < count; ++k) {
      batch.Take(bytes + begin, ends[k] - begin);
      begin = ends[k];
    }
    return batch;
  }

  // Takes the entry of `size` bytes at `entry`.
  void Take(const char* entry, size_t size) {
    const uint8_t flag = size == 0 ? 0 : static_cast<uint8_t>(entry[0]);
    sums_ += summary_batch::kFlagFields[flag];
    // Its length plus one, or 0 for an empty entry.
    lengthAndOne_ = std::max(lengthAndOne_, size + (flag & kPrefixMask));
  }

  int32_t Flag6Count() const { return Field(0); }
  int32_t Flag5Count() const { return Field(1); }
  int32_t Flag4Count() const { return Field(2); }
  size_t MaxLength() const { return lengthAndOne_ == 0 ? 0 : lengthAndOne_ - 1; }
  // An entry shares nothing with the word before it: it may start an initial.
  bool MayStartInitial() const { return Field(3) != 0; }

 private:
  int32_t Field(int n) const {
    constexpr uint64_t kFieldMask = (uint64_t{1} << summary_batch::kFieldBits) - 1;
    return static_cast<int32_t>((sums_ >> (n * summary_batch::kFieldBits)) & kFieldMask);
  }

  uint64_t sums_ = 0;
  size_t lengthAndOne_ = 0;
};

}  // namespace vantrel
