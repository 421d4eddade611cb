#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace vantrel {

// A set of distinct words, each held once, back to back in one buffer: the
// plain-text import meets every word of a large text many times, and keeps
// only one copy of each instead of a string per occurrence. The buffer holds
// at most 4 GiB.
class WordSet {
 public:
  // Adds `word` unless it is held already. Throws std::length_error when the
  // buffer would pass 4 GiB.
  void Insert(std::string_view word) { Insert(word, HashOf(word)); }

  // Adds each of `words` that is not held already. Finding the places of
  // several words at once lets their memory reads overlap.
  void InsertAll(const std::vector<std::string_view>& words);

  size_t Size() const { return size_; }

  // The words, in no particular order. The views stay valid until the next
  // Insert.
  std::vector<std::string_view> Views() const;

 private:
  // Open addressing with linear probing; a slot of length 0 is empty, since
  // words are never empty.
  struct Slot {
    uint32_t offset = 0;
    uint32_t length = 0;
  };

  static uint64_t HashOf(std::string_view word);
  void Insert(std::string_view word, uint64_t hash);
  void Grow();
  std::string_view WordIn(const Slot& slot) const {
    return {bytes_.data() + slot.offset, slot.length};
  }

  // The table starts small and empty: the import keeps hundreds of sets, most
  // of which a short text leaves empty or nearly so.
  static constexpr size_t kFirstSlots = 16;

  std::string bytes_;
  std::vector<Slot> slots_;
  size_t size_ = 0;
  std::vector<uint64_t> hashes_;  // scratch for InsertAll
};

}  // namespace vantrel
