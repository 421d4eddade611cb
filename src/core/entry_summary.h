#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <string_view>

namespace vantrel {

class SummaryBatch;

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
  void Add(std::string_view entry);

  // Takes the `count` entries that lie back to back in `bytes`, the first
  // from `begin` to ends[0], each next one up to the next end. The same as
  // Add for each, with less work per entry.
  void AddAll(const char* bytes, uint32_t begin, const uint32_t* ends, size_t count);

  // Takes `count` entries at most SummaryBatch::kMaxEntries, gathered in
  // `batch`, when none of them can start an initial: none might, and they do
  // not come first. Otherwise takes nothing and returns false; the entries
  // are then for AddAll.
  bool AddBatch(const SummaryBatch& batch, size_t count);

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
  // Takes entry number count_ as the first of an initial if it starts one.
  void NoteInitial(std::string_view entry, uint8_t flag);
  // Adds the flag counts and the longest length gathered in `batch`.
  void TakeCounts(const SummaryBatch& batch);

  int32_t count_ = 0;
  int32_t flag6_ = 0, flag5_ = 0, flag4_ = 0;
  size_t maxLength_ = 0;
  unsigned lastInitial_ = 'a' - 1;
  std::array<int32_t, 27> starts_{};
};

}  // namespace vantrel
