#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "entry_list.h"

namespace vantrel {

// Checkpoints that let a lookup skip most of the entries of its initial.
//
// An initial is indexed on its first lookup, by one forward decode of its
// entries from its first entry against the empty word, as TDic's range
// iteration decodes them. The decode cuts the initial into runs: a run goes
// on as long as each entry has a flag byte, takes no more shared bytes than
// the word before it has, and gives a word with the same first byte that
// does not order before the word before it. Entries written by this program
// make one run per initial; an entry that breaks this (only packed files made
// elsewhere hold one) starts a run of its own, and costs a lookup one more
// run to search, not the whole initial.
//
// An indexed initial holds four layers, from the coarsest:
//  1. the runs, each with the mask of the word lengths it holds, so that a
//     lookup passes over the runs without a word of the sought length;
//  2. for a long run of words of the initial, a table by second and third
//     byte: for each class of a word's second and third bytes, the first
//     block whose checkpoint's bytes are of that class or a later one, which
//     narrows the binary search of the checkpoints to the blocks of the
//     sought word's class;
//  3. the checkpoints: the fully decoded word of every kStride-th entry,
//     counted from the run's first entry, one per block of kStride entries,
//     each with a key of its first eight bytes that the binary search
//     compares first;
//  4. for each block, a mask of the word lengths present (bit
//     min(length, 63)), through which the search for the next word of the
//     sought length passes over blocks without one.
// Layer 2 only narrows a search that layers 3 and 4 alone would finish the
// same way.
//
// A lookup binary-searches the checkpoints of a run, walks forward at most
// kStride entries to the first word that does not order before the one
// sought, and then finds the first word of the sought length through the
// masks. The walk reads only the bytes that each entry stores. The outcome
// is exactly that of decoding forward from the initial's first entry: the
// same stopping entry, words and flags. Only the two words at the stop are
// spelled out, backwards from their entries.
//
// The calls come in this order: Reset once the entries' letter index is
// known; then, for a lookup of a word, BuildInitial for its initial, and
// only when that returned true, Locate, then Holds or Finish or both with
// the Place that Locate returned. Any change of the entries in between
// (Invalidate, then Reset) voids every Place found before it.
class LookupIndex {
 public:
  static constexpr int32_t kStride = 16;
  static constexpr int32_t kMinRunLimit = 64;

  // Where a lookup's iteration stops, as the forward decode would leave it.
  struct Stop {
    int32_t position = 0;     // the stopping entry, or the range's end
    bool decodedAny = false;  // the range held at least one entry
    uint8_t flagByte = 0;     // of the last entry decoded, when decodedAny
  };

  // Forgets every initial and takes the entry ranges of the initials to
  // come: initial c is [letterStart[c], letterStart[c + 1]), and the ranges
  // must ascend within the entries. Each initial is indexed on first use.
  void Reset(const std::array<int32_t, 27>& letterStart);

  // Marks the index as no longer describing the entries; Reset revalidates.
  void Invalidate() { valid_ = false; }

  // Builds the index of `initial` when it is not built yet, and tells
  // whether its lookups may use it: true when the index is valid, `initial`
  // is 'a' to 'z' and its entries are cut into at most max(kMinRunLimit, its
  // entries / kStride) runs. An initial of more runs would take more memory
  // for its index than for its entries, and its lookups are left to the
  // forward decode.
  bool BuildInitial(const EntryList& entries, char initial);

  // Where a lookup's search stopped. Say w for the word sought and c(i) for
  // the length of the common prefix of w and the word of entry i.
  struct Place {
    int32_t run = 0;            // the run where the iteration stops, or the run count
    int32_t at = 0;             // the first entry of that run whose word does not order before w
    size_t common = 0;          // c(at), when `at` is before the run's end
    size_t previousCommon = 0;  // c(at - 1), when `at` is after the run's start
  };

  // Requires a non-empty `word` and BuildInitial(entries, word[0]) true since
  // the last Reset. Finds the run where the forward decode stops for `word`
  // and the first word there that does not order before it.
  Place Locate(const EntryList& entries, std::string_view word) const;

  // Whether the forward decode delivers `word` itself at its stop; requires
  // the `place` that Locate found for `word`.
  bool Holds(const EntryList& entries, std::string_view word, const Place& place) const;

  // Finds where the forward decode over the initial's entries stops for
  // `word`, from the `place` that Locate found for it: at the first word of `word`'s
  // length that does not order before `word`, at a word of a later initial,
  // or at the end. `currentWord` becomes the word at the stop ("" at the end)
  // and `previousWord` the word decoded before it ("" at the initial's start).
  Stop Finish(const EntryList& entries, std::string_view word, const Place& place,
              std::string& previousWord, std::string& currentWord) const;

  // The first entry of each run of `initial`, indexing it when it is not yet;
  // none when the initial is left to the forward decode.
  std::vector<int32_t> RunStarts(const EntryList& entries, char initial);

 private:
  // A word's second and third bytes, in order: each of them absent, below
  // 'a', a letter or above 'z' (29 classes), the third told apart only
  // after a letter, where the second byte is known in full.
  static constexpr int kTwoByteClasses = 29 * 29;
  using TwoByteTable = std::array<int32_t, kTwoByteClasses + 1>;

  // How a run's words compare with its initial by their first byte; a run
  // of empty words is never delivered.
  enum class Kind : uint8_t { kEmpty, kLower, kSame, kHigher };

  struct Run {
    int32_t start = 0;
    int32_t end = 0;
    Kind kind = Kind::kEmpty;
    int32_t firstBlock = 0;  // into the initial's checkpoints and masks
    int32_t blocks = 0;
    int32_t twoByteTable = -1;  // into the initial's tables, for long runs
    uint64_t lengths = 0;       // its blocks' masks together
  };

  struct Initial {
    bool indexed = false;
    bool tooManyRuns = false;  // left to the forward decode
    int32_t start = 0;
    int32_t end = 0;
    std::vector<Run> runs;  // cover [start, end), up to the first run of kHigher
    std::string checkpointBytes;
    std::vector<uint32_t> checkpointOffsets{0};
    std::vector<uint64_t> checkpointKeys;  // per checkpoint: KeyOf its word
    std::vector<uint64_t> lengthMasks;     // per block: bit min(length, 63) for each word
    // For each class of second and third byte, the first block of a run
    // whose checkpoint's bytes are of that class or later (counted in the run).
    std::vector<TwoByteTable> twoByteTables;
  };

  // The class of `word`'s second and third bytes: of two words with the same
  // first byte, the one of the smaller class orders first.
  static int TwoByteClass(std::string_view word);
  // A word's first 8 bytes as a big-endian number, zeros past its end: of
  // two words, the one with the smaller key orders first. Equal keys tell
  // nothing; the words decide.
  static uint64_t KeyOf(std::string_view word);
  static uint64_t LengthBit(size_t length) { return uint64_t{1} << std::min<size_t>(length, 63); }

  void IndexInitial(const EntryList& entries, Initial& initial);
  const Initial& InitialOf(std::string_view word) const { return initials_[word[0] - 'a']; }
  std::string_view Checkpoint(const Initial& initial, int32_t block) const;
  // The length of the word of entry `index` of `run`.
  size_t WordLength(const EntryList& entries, const Initial& initial, const Run& run,
                    int32_t index) const;
  // The first entry of `run` from `from` on whose word has `length` bytes,
  // or the run's end.
  int32_t NextOfLength(const EntryList& entries, const Initial& initial, const Run& run,
                       int32_t from, size_t length) const;
  Place LocateInRun(const EntryList& entries, const Initial& initial, int32_t run,
                    std::string_view word) const;
  // Writes the word of entry `index` of `initial` into `word`, given that it
  // begins with `knownPrefix`: its other bytes are taken from the latest
  // entry that stores each, back to a checkpoint at the most.
  void Spell(const EntryList& entries, const Initial& initial, int32_t index,
             std::string_view knownPrefix, std::string& word) const;

  std::array<Initial, 26> initials_{};
  bool valid_ = false;
};

}  // namespace vantrel
