#include "entry_summary.h"

#include "packed_entry.h"

namespace vantrel {

void InitialStarts::AddHead(std::string_view head) {
  const uint8_t flag = FlagByte(head);
  unsigned initial = 0;
  if ((flag & kPrefixMask) == 0 && head.size() >= 2) initial = static_cast<unsigned char>(head[1]);
  // The first entry starts 'a' or a later letter, whatever it holds.
  if (count_ == 0 && (initial < 'a' || initial > 'z')) initial = 'a';
  if (initial > lastInitial_ && initial <= 'z') {
    // This entry starts `initial`, and every letter skipped since the last.
    for (unsigned slot = lastInitial_ + 1; slot <= initial; ++slot) starts_[slot - 'a'] = count_;
    lastInitial_ = initial;
  }
  ++count_;
}

std::array<int32_t, 27> InitialStarts::LetterStarts() const {
  std::array<int32_t, 27> starts = starts_;
  for (unsigned slot = lastInitial_ + 1; slot <= '{'; ++slot) starts[slot - 'a'] = count_;
  return starts;
}

void EntrySummary::Add(std::string_view entry) {
  AddHead(entry.substr(0, 2));
  TakeLength(entry.empty() ? 0 : entry.size() - 1 + (FlagByte(entry) & kPrefixMask));
}

void EntrySummary::AddHead(std::string_view head) {
  const uint8_t flag = FlagByte(head);
  flag6_ += (flag & kFlag6Bit) != 0;
  flag5_ += (flag & kFlag5Bit) != 0;
  flag4_ += (flag & kFlag4Bit) != 0;
  initials_.AddHead(head);
}

}  // namespace vantrel
