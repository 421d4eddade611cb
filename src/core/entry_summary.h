#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>
#include <string_view>

#include "packed_entry.h"

namespace vantrel {

// What the letter index of a dictionary holds, gathered one entry at a time
// in list order, so that a loader can work it out in the pass that finds the
// entries instead of a second one.
//
// An entry with a shared-prefix count of 0 and at least one letter starts a
// new initial when that letter is 'a' to 'z' and comes after the last
// initial started. Every other entry belongs to the initial before it: one
// with a nonzero count, an empty entry, a flag byte alone, an initial outside
// 'a' to 'z', and an initial lower than the one before. The first entry
// always starts 'a' or a later letter, so the starts ascend and lie in
// 0..Count(), and every initial's range stays inside the entries.
class EntrySummary {
 public:
  // Takes the next entry.
  void Add(std::string_view entry) {
    const uint8_t flag = FlagByte(entry);
    flag6_ += (flag & kFlag6Bit) != 0;
    flag5_ += (flag & kFlag5Bit) != 0;
    flag4_ += (flag & kFlag4Bit) != 0;
    const size_t shared = flag & kPrefixMask;
    const size_t length = entry.empty() ? 0 : entry.size() - 1 + shared;
    maxLength_ = std::max(maxLength_, length);
    if (shared == 0 && entry.size() >= 2) {
      const unsigned initial = static_cast<unsigned char>(entry[1]);
      if (initial > lastInitial_ && initial <= 'z') StartInitial(initial);
    }
    if (count_ == 0 && lastInitial_ < 'a') StartInitial('a');
    ++count_;
  }

  int32_t Count() const { return count_; }
  int32_t Flag6Count() const { return flag6_; }
  int32_t Flag5Count() const { return flag5_; }
  int32_t Flag4Count() const { return flag4_; }

  // The length of the longest word, at most the largest int32_t.
  int32_t MaxWordLength() const {
    return static_cast<int32_t>(std::min<size_t>(maxLength_, std::numeric_limits<int32_t>::max()));
  }

  // For 'a' to 'z': the first entry of that initial, or of the next initial
  // present, or Count(); the slot '{' holds Count().
  std::array<int32_t, 27> LetterStarts() const;

  bool operator==(const EntrySummary&) const = default;

 private:
  // Entry count_ starts `initial`, and every letter skipped since the last.
  void StartInitial(unsigned initial) {
    for (unsigned slot = lastInitial_ + 1; slot <= initial; ++slot) starts_[slot - 'a'] = count_;
    lastInitial_ = initial;
  }

  int32_t count_ = 0;
  int32_t flag6_ = 0, flag5_ = 0, flag4_ = 0;
  size_t maxLength_ = 0;
  unsigned lastInitial_ = 'a' - 1;
  std::array<int32_t, 27> starts_{};
};

}  // namespace vantrel
