/*
 * Gathers flag counts, the longest word length and the first entry of each initial while entries
 * arrive in list order. They come singly, as a run cut into batches, or as one finished batch;
 * each path advances count_, which doubles as the index of the next entry. LetterStarts then fills
 * the letters not reached.
 */
#include "entry_summary.h"

#include "packed_entry.h"
#include "summary_batch.h"

namespace vantrel {

void EntrySummary::NoteInitial(std::string_view entry, uint8_t flag) {
  unsigned initial = 0;
  if ((flag & kPrefixMask) == 0 && entry.size() >= 2)
    initial = static_cast<unsigned char>(entry[1]);
  // The first entry starts 'a' or a later letter, whatever it holds.
  if (count_ == 0 && (initial < 'a' || initial > 'z')) initial = 'a';
  // With 'b' as the last initial, entry 5 starting 'e' sets the slots of 'c', 'd' and 'e' to 5,
  // which leaves 'c' and 'd' empty ranges.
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
  // The flag byte is no letter: 4 bytes with a shared-prefix count of 3 make a word of 3 + 3 = 6.
  const size_t length = entry.empty() ? 0 : entry.size() - 1 + (flag & kPrefixMask);
  maxLength_ = std::max(maxLength_, length);
  NoteInitial(entry, flag);
  ++count_;
}

void EntrySummary::AddAll(const char* bytes, uint32_t begin, const uint32_t* ends, size_t count) {
  while (count > 0) {
    const size_t part = std::min(count, SummaryBatch::kMaxEntries);
    SummaryBatch batch;
    for (size_t k = 0; k < part; ++k) {
      const std::string_view entry(bytes + begin, ends[k] - begin);
      batch.Take(entry.data(), entry.size());
      // Only an entry that shares nothing can start an initial, and the first.
      const uint8_t flag = FlagByte(entry);
      if (((flag & kPrefixMask) == 0 && entry.size() >= 2) || count_ == 0) {
        NoteInitial(entry, flag);
      }
      ++count_;
      begin = ends[k];
    }
    // Leaves count_ alone, which the loop has already advanced because NoteInitial needs each
    // entry's own index.
    TakeCounts(batch);
    ends += part;
    count -= part;
  }
}

bool EntrySummary::AddBatch(const SummaryBatch& batch, size_t count) {
  if (count == 0) return true;
  // Refusing before any field changes lets the same entries go to AddAll without being counted
  // twice.
  if (batch.MayStartInitial() || count_ == 0) return false;
  count_ += static_cast<int32_t>(count);
  TakeCounts(batch);
  return true;
}

void EntrySummary::TakeCounts(const SummaryBatch& batch) {
  flag6_ += batch.Flag6Count();
  flag5_ += batch.Flag5Count();
  flag4_ += batch.Flag4Count();
  maxLength_ = std::max(maxLength_, batch.MaxLength());
}

std::array<int32_t, 27> EntrySummary::LetterStarts() const {
  std::array<int32_t, 27> starts = starts_;
  for (unsigned slot = lastInitial_ + 1; slot <= '{'; ++slot) starts[slot - 'a'] = count_;
  return starts;
}

}  // namespace vantrel
