#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "entry_list.h"

namespace vantrel {

// Checkpoints that let a lookup skip most of the entries of its initial.
//
// For each initial whose entries are well formed (below), the index keeps the
// fully decoded word of every kStride-th entry of that initial, counted from
// its first entry. A lookup binary-searches those words, decodes forward at
// most kStride entries to the first word not before the one sought, and then
// scans the entries' lengths (no decoding) for the first word of the sought
// length. The outcome is exactly that of decoding forward from the initial's
// first entry, as TDic's range iteration does: the same stopping entry, words
// and flags.
//
// An initial is well formed when, decoded from its first entry against the
// empty word, every entry has a flag byte, takes no more shared letters than
// the word before it has, and gives a word that begins with the initial and
// does not order before the word before it. Only then does an entry's length
// alone tell its word's length, and do the words ascend. Other initials (only
// packed files made elsewhere break this) are left to the forward decode.
class LookupIndex {
 public:
  static constexpr int32_t kStride = 32;

  // Where a lookup's iteration stops, as the forward decode would leave it.
  struct Stop {
    int32_t position = 0;     // the stopping entry, or the range's end
    bool delivered = false;   // a word of the sought length was reached at `position`
    bool decodedAny = false;  // the range held at least one entry
    uint8_t flagByte = 0;     // of the last entry decoded, when decodedAny
  };

  // Builds the checkpoints for `entries` with initial ranges [start[c], start[c + 1]).
  void Build(const EntryList& entries, const std::array<int32_t, 27>& letterStart);
  void Clear();

  // True when the index describes `entries` as they are and `initial`
  // ('a' to 'z') is well formed.
  bool Covers(const EntryList& entries, char initial) const;

  // Requires Covers(entries, word[0]) and a non-empty `word`. Finds where the
  // forward decode over the initial's entries stops for `word`: at the first
  // word of `length` bytes that does not order before `word`, or at the end.
  // `currentWord` becomes the word at the stop ("" at the end) and
  // `previousWord` the word decoded before it ("" at the initial's start).
  Stop Seek(const EntryList& entries, std::string_view word, int32_t length,
            std::string& previousWord, std::string& currentWord) const;

  size_t HeapBytes() const;

 private:
  struct Initial {
    bool wellFormed = false;
    int32_t start = 0;
    int32_t end = 0;
    int32_t firstCheckpoint = 0;  // index into checkpoint offsets
    int32_t checkpointCount = 0;
  };

  // A decoding position inside one initial: `current` is the word at `at`,
  // `previous` the one before it where the walk has decoded it.
  struct Walk {
    const Initial& initial;
    int32_t at;
    std::string& previous;
    std::string& current;
  };

  std::string_view Checkpoint(const Initial& initial, int32_t block) const;
  // Moves `walk` forward to `target` (at least walk.at), starting from the
  // checkpoint nearest before it when that is closer than the walk.
  void AdvanceTo(const EntryList& entries, Walk& walk, int32_t target) const;

  std::array<Initial, 26> initials_{};
  std::string checkpointBytes_;
  std::vector<uint32_t> checkpointOffsets_{0};
  uint64_t stamp_ = 0;
  int32_t count_ = -1;
};

}  // namespace vantrel
