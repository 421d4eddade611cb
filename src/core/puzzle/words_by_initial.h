#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "dic.h"
#include "puzzle.h"
#include "worker_pool.h"

namespace vantrel {

// The words of one length N that a dictionary's lookups find, decoded once
// and grouped by initial, so that the candidates of many puzzles of size N
// come from a filter instead of a decode each.
//
// For each initial held, its words stand in ascending order, lower case, each
// once; for each position p from 1 to N - 1 and letter c there is a bit set
// over them of those whose letter at p is c. Bit i of a set is bit i % 64 of
// its 64-bit word i / 64; bits past the last word are clear.
class WordsByInitial {
 public:
  // The words of `size` letters (3 to 8) of each initial in `initials`
  // (lower-case letters, each once) as lookups with IsWord find them. The
  // initials are decoded side by side on the threads of `pool` when it is
  // given, with the same result. Selects ranges of `dic` where it cannot
  // decode an initial's entries itself; the range found on entry is selected
  // again before it returns.
  WordsByInitial(TDic& dic, int size, std::string_view initials, WorkerPool* pool = nullptr);

  int Size() const { return size_; }

  // The number of words of `initial` (a lower-case letter), 0 for one not held.
  int32_t Count(char initial) const;

  // True when `word`, of N lower-case letters, is one of its initial's words.
  bool Holds(std::string_view word) const;

  // Word `index` of `initial`, lower case.
  std::string_view Word(char initial, int32_t index) const;

  // For each row of a puzzle, bit c for each letter 'a' + c it holds.
  using RowLetters = std::array<uint32_t, kMaxPuzzleSize>;

  // Sets `spelled` to the bit set of the words of `initial` whose letter at
  // each position p from 1 to N - 1 is one of `rows`[p]: the candidates of
  // the initial in a puzzle with those rows.
  void Spelled(char initial, const RowLetters& rows, std::vector<uint64_t>& spelled) const;

 private:
  struct Initial {
    std::vector<std::array<char, kMaxPuzzleSize>> words;
    int32_t setWords = 0;  // 64-bit words per bit set
    // The set of position p and letter c at ((p - 1) * 26 + c) * setWords.
    std::vector<uint64_t> byLetter;
  };

  void Index(Initial& initial, const std::vector<std::string>& words) const;

  int size_;
  std::array<Initial, 26> initials_;
};

}  // namespace vantrel
