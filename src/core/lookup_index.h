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
// its first entry, and for each second byte the first checkpoint that has it.
// A lookup binary-searches the checkpoints, walks forward at most kStride
// entries to the first word that does not order before the one sought, and
// then walks on to the first word of the sought length. The walk reads only
// the bytes that each entry stores. The outcome is exactly that
// of decoding forward from the initial's first entry, as TDic's range
// iteration does: the same stopping entry, words and flags. Only the two
// words at the stop are spelled out, backwards from their entries.
//
// An initial is well formed when, decoded from its first entry against the
// empty word, every entry has a flag byte, takes no more shared bytes than the
// word before it has, and gives a word that begins with the initial and does
// not order before the word before it. Only then does an entry's length alone
// tell its word's length, and do the words ascend. Other initials (only packed
// files made elsewhere break this) are left to the forward decode.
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

  // Builds the checkpoints for `entries` with initial ranges
  // [letterStart[c], letterStart[c + 1]).
  void Build(const EntryList& entries, const std::array<int32_t, 27>& letterStart);

  // Marks the index as no longer describing the entries it was built from.
  void Invalidate() { built_ = false; }

  // True when the index is built and still valid, and `initial` ('a' to 'z')
  // is well formed.
  bool Covers(char initial) const {
    return built_ && initial >= 'a' && initial <= 'z' && initials_[initial - 'a'].wellFormed;
  }

  // Where a lookup's walk reached the first word that does not order before
  // the one sought. Say w for that word and c(i) for the length of the common
  // prefix of w and the word of entry i.
  struct Place {
    int32_t at = 0;             // that first word's entry, or the initial's end
    size_t common = 0;          // c(at), when `at` is before the end
    size_t previousCommon = 0;  // c(at - 1), when `at` is after the start
  };

  // Requires Covers(entries, word[0]) and a non-empty `word`. Finds the first
  // word of the initial that does not order before `word`.
  Place Locate(const EntryList& entries, std::string_view word) const;

  // Whether the word found by Locate is `word` itself.
  bool Holds(const EntryList& entries, std::string_view word, const Place& place) const;

  // Finds where the forward decode over the initial's entries stops for
  // `word`, from the place Locate found: at the first word of `length` bytes
  // that does not order before `word`, or at the end. `currentWord` becomes
  // the word at the stop ("" at the end) and `previousWord` the word decoded
  // before it ("" at the initial's start).
  Stop Finish(const EntryList& entries, std::string_view word, int64_t length, Place place,
              std::string& previousWord, std::string& currentWord) const;

  size_t HeapBytes() const;

 private:
  // Bytes 0 to 255 of a word's second position, and its absence, in order.
  static constexpr int kSecondByteClasses = 29;

  struct Initial {
    bool wellFormed = false;
    int32_t start = 0;
    int32_t end = 0;
    int32_t firstCheckpoint = 0;  // into checkpointOffsets_
    // For each class of second byte, the first checkpoint (counted within
    // this initial) whose word's second byte is of that class or later.
    std::array<int32_t, kSecondByteClasses + 1> bySecondByte{};
  };

  static int SecondByteClass(std::string_view word);
  std::string_view Checkpoint(const Initial& initial, int32_t block) const;
  // Writes the word of entry `index` of `initial` into `word`, which is
  // known to begin with `knownPrefix`: its other bytes are taken from the
  // latest entry that stores each, back to a checkpoint at the most.
  void Spell(const EntryList& entries, const Initial& initial, int32_t index,
             std::string_view knownPrefix, std::string& word) const;

  std::array<Initial, 26> initials_{};
  std::string checkpointBytes_;
  std::vector<uint32_t> checkpointOffsets_{0};
  bool built_ = false;
};

}  // namespace vantrel
