#include "entry_summary.h"

#include "packed_entry.h"

namespace vantrel {

namespace {

// The flag bits 6, 5 and 4 of a flag byte, selected by (flag >> 4) & 7, as
// ones in three fields of 21 bits: a sum of up to 2^21 - 1 of them keeps
// each count in its own field.
constexpr int kFieldBits = 21;
constexpr size_t kMaxPerSum = (size_t{1} << kFieldBits) - 1;
constexpr uint64_t kFieldMask = (uint64_t{1} << kFieldBits) - 1;

constexpr std::array<uint64_t, 8> FlagFields() {
  std::array<uint64_t, 8> fields{};
  for (unsigned bits = 0; bits < 8; ++bits) {
    fields[bits] = uint64_t{(bits >> 2) & 1} | uint64_t{(bits >> 1) & 1} << kFieldBits |
                   uint64_t{bits & 1} << (2 * kFieldBits);
  }
  return fields;
}
constexpr std::array<uint64_t, 8> kFlagFields = FlagFields();

}  // namespace

void EntrySummary::NoteInitial(std::string_view entry, uint8_t flag) {
  unsigned initial = 0;
  if ((flag & kPrefixMask) == 0 && entry.size() >= 2)
    initial = static_cast<unsigned char>(entry[1]);
  // The first entry starts 'a' or a later letter, whatever it holds.
  if (count_ == 0 && (initial < 'a' || initial > 'z')) initial = 'a';
  if (initial > lastInitial_ && initial <= 'z') {
    // This entry starts `initial`, and every letter skipped since the last.
    for (unsigned slot = lastInitial_ + 1; slot <= initial; ++slot) starts_[slot - 'a'] = count_;
    lastInitial_ = initial;
  }
}

void EntrySummary::Add(std::string_view entry) {
  const uint8_t flag = FlagByte(entry);
  flag6_ += (flag & kFlag6Bit) != 0;
  flag5_ += (flag & kFlag5Bit) != 0;
  flag4_ += (flag & kFlag4Bit) != 0;
  const size_t length = entry.empty() ? 0 : entry.size() - 1 + (flag & kPrefixMask);
  maxLength_ = std::max(maxLength_, length);
  NoteInitial(entry, flag);
  ++count_;
}

void EntrySummary::AddAll(const char* bytes, uint32_t begin, const uint32_t* ends, size_t count) {
  while (count > 0) {
    const size_t part = std::min(count, kMaxPerSum);
    // The three flag counts as one sum of fields, and the longest length, in
    // locals while the loop runs, where the compiler can keep them in
    // registers.
    uint64_t flagSum = 0;
    size_t maxLength = maxLength_;
    for (size_t k = 0; k < part; ++k) {
      const size_t size = ends[k] - begin;
      const uint8_t flag = size == 0 ? 0 : static_cast<uint8_t>(bytes[begin]);
      flagSum += kFlagFields[(flag >> 4) & 7];
      // An empty entry has a flag of 0 and so a length of 0.
      maxLength = std::max(maxLength, size + (flag & kPrefixMask) - (size != 0));
      // Only an entry that shares nothing can start an initial, and the first.
      if (((flag & kPrefixMask) == 0 && size >= 2) || count_ == 0) {
        NoteInitial(std::string_view(bytes + begin, size), flag);
      }
      ++count_;
      begin = ends[k];
    }
    flag6_ += static_cast<int32_t>(flagSum & kFieldMask);
    flag5_ += static_cast<int32_t>((flagSum >> kFieldBits) & kFieldMask);
    flag4_ += static_cast<int32_t>((flagSum >> (2 * kFieldBits)) & kFieldMask);
    maxLength_ = maxLength;
    ends += part;
    count -= part;
  }
}

std::array<int32_t, 27> EntrySummary::LetterStarts() const {
  std::array<int32_t, 27> starts = starts_;
  for (unsigned slot = lastInitial_ + 1; slot <= '{'; ++slot) starts[slot - 'a'] = count_;
  return starts;
}

}  // namespace vantrel
