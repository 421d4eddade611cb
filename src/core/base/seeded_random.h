#pragma once

#include <bit>
#include <cstdint>
#include <utility>

#include "check.h"

namespace vantrel {

// A pseudo-random generator that gives the same numbers for the same seed on
// every machine and standard library: xoshiro256** (Blackman and Vigna), its
// state seeded with four outputs of SplitMix64, with a range and a shuffle of
// its own on top. Not for anything that must be hard to guess. Next and Below
// are inline: a puzzle's draw calls them a few dozen times.
class SeededRandom {
 public:
  explicit SeededRandom(uint64_t seed);

  // The next 64 bits.
  uint64_t Next() {
    const uint64_t result = std::rotl(state_[1] * 5, 7) * 9;
    const uint64_t shifted = state_[1] << 17;
    state_[2] ^= state_[0];
    state_[3] ^= state_[1];
    state_[1] ^= state_[2];
    state_[0] ^= state_[3];
    state_[2] ^= shifted;
    state_[3] = std::rotl(state_[3], 45);
    return result;
  }

  // A number in [0, bound), every value equally likely. Requires bound > 0.
  uint64_t Below(uint64_t bound) {
    VANTREL_ASSERT(bound > 0);
    // 2^64 mod bound values at the bottom would make the low results more
    // likely; they are drawn again. There are fewer than bound of them, so a
    // number of at least bound is never one, and the division that counts
    // them is needed only below that: for a small bound, almost never.
    uint64_t x = Next();
    if (x < bound) {
      const uint64_t skipped = (0 - bound) % bound;
      while (x < skipped) x = Next();
    }
    return x % bound;
  }

  // Puts the elements of `items` (anything with size() and operator[]) in a
  // random order, every order equally likely (Fisher-Yates).
  template <typename Items>
  void Shuffle(Items& items) {
    for (uint64_t i = items.size(); i > 1; --i) {
      using std::swap;
      swap(items[i - 1], items[Below(i)]);
    }
  }

 private:
  uint64_t state_[4];
};

}  // namespace vantrel
