#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <string_view>

namespace vantrel {

// Where each initial of a dictionary starts, and how many entries it has,
// gathered one entry at a time in list order. A solve needs only this of a
// whole list; the rest of the summary (EntrySummary) waits until asked for.
//
// An entry with a shared-prefix count of 0 and at least one letter starts a
// new initial when that letter is 'a' to 'z' and comes after the last
// initial started. Every other entry belongs to the initial before it: one
// with a nonzero count, an empty entry, a flag byte alone, an initial outside
// 'a' to 'z', and an initial lower than the one before. The first entry
// always starts 'a' or a later letter, so the starts ascend and lie in
// 0..Count(), and every initial's range stays inside the entries.
class InitialStarts {
 public:
  // Takes the next entry's first two bytes (fewer for a shorter entry).
  void AddHead(std::string_view head);
  // Takes `count` entries at once that cannot start an initial and do not
  // come first.
  void AddCounted(int32_t count) { count_ += count; }

  int32_t Count() const { return count_; }

  // For 'a' to 'z': the first entry of that initial, or of the next initial
  // present, or Count(); the slot '{' holds Count().
  std::array<int32_t, 27> LetterStarts() const;

  bool operator==(const InitialStarts&) const = default;

 private:
  int32_t count_ = 0;
  unsigned lastInitial_ = 'a' - 1;
  std::array<int32_t, 27> starts_{};
};

// What the letter index of a dictionary holds, and its counts, gathered one
// entry at a time in list order, so that a loader can work them out in the
// pass that counts the entries instead of a second one. The initials count
// as InitialStarts has it.
class EntrySummary {
 public:
  // Takes the next entry.
  void Add(std::string_view entry);

  // Takes the next entry in three parts, for a loader that works out
  // lengths apart from the rest: AddHead with its first two bytes (fewer for
  // a shorter one), AddCounted for `count` entries at once that cannot start
  // an initial and do not come first, with their flag counts, and TakeLength
  // with the length of an entry's word, for each entry in any order.
  void AddHead(std::string_view head);
  void AddCounted(int32_t count, int32_t flag6, int32_t flag5, int32_t flag4) {
    initials_.AddCounted(count);
    flag6_ += flag6;
    flag5_ += flag5;
    flag4_ += flag4;
  }
  void TakeLength(size_t length) { maxLength_ = std::max(maxLength_, length); }
  // The longest length taken, in full.
  size_t MaxLength() const { return maxLength_; }

  int32_t Count() const { return initials_.Count(); }
  int32_t Flag6Count() const { return flag6_; }
  int32_t Flag5Count() const { return flag5_; }
  int32_t Flag4Count() const { return flag4_; }

  // The length of the longest word, at most the largest int32_t.
  int32_t MaxWordLength() const {
    return static_cast<int32_t>(std::min<size_t>(maxLength_, std::numeric_limits<int32_t>::max()));
  }

  const InitialStarts& Initials() const { return initials_; }
  std::array<int32_t, 27> LetterStarts() const { return initials_.LetterStarts(); }

  bool operator==(const EntrySummary&) const = default;

 private:
  InitialStarts initials_;
  int32_t flag6_ = 0, flag5_ = 0, flag4_ = 0;
  size_t maxLength_ = 0;
};

}  // namespace vantrel
