#include "entry_summary.h"

#include "packed_entry.h"

namespace vantrel {

void EntrySummary::AddAll(const char* bytes, uint32_t begin, const uint32_t* ends, size_t count) {
  // The counts in locals while the loop runs, where the compiler can keep
  // them in registers.
  int32_t entries = count_, flag6 = flag6_, flag5 = flag5_, flag4 = flag4_;
  size_t maxLength = maxLength_;
  unsigned lastInitial = lastInitial_;
  for (size_t k = 0; k < count; ++k) {
    const std::string_view entry(bytes + begin, ends[k] - begin);
    begin = ends[k];
    const uint8_t flag = FlagByte(entry);
    flag6 += (flag & kFlag6Bit) != 0;
    flag5 += (flag & kFlag5Bit) != 0;
    flag4 += (flag & kFlag4Bit) != 0;
    const size_t shared = flag & kPrefixMask;
    const size_t length = entry.empty() ? 0 : entry.size() - 1 + shared;
    maxLength = std::max(maxLength, length);
    unsigned initial = 0;
    if (shared == 0 && entry.size() >= 2) initial = static_cast<unsigned char>(entry[1]);
    // The first entry starts 'a' or a later letter, whatever it holds.
    if (entries == 0 && (initial < 'a' || initial > 'z')) initial = 'a';
    if (initial > lastInitial && initial <= 'z') {
      // Entry `entries` starts `initial`, and every letter skipped since the last.
      for (unsigned slot = lastInitial + 1; slot <= initial; ++slot) starts_[slot - 'a'] = entries;
      lastInitial = initial;
    }
    ++entries;
  }
  count_ = entries;
  flag6_ = flag6;
  flag5_ = flag5;
  flag4_ = flag4;
  maxLength_ = maxLength;
  lastInitial_ = lastInitial;
}

std::array<int32_t, 27> EntrySummary::LetterStarts() const {
  std::array<int32_t, 27> starts = starts_;
  for (unsigned slot = lastInitial_ + 1; slot <= '{'; ++slot) starts[slot - 'a'] = count_;
  return starts;
}

}  // namespace vantrel
