#pragma once

#include <cstdint>
#include <utility>

namespace vantrel {

// A pseudo-random generator that gives the same numbers for the same seed on
// every machine and standard library: xoshiro256** (Blackman and Vigna), its
// state seeded with four outputs of SplitMix64, with a range and a shuffle of
// its own on top. Not for anything that must be hard to guess.
class SeededRandom {
 public:
  explicit SeededRandom(uint64_t seed);

  // The next 64 bits.
  uint64_t Next();

  // A number in [0, bound), every value equally likely. Requires bound > 0.
  uint64_t Below(uint64_t bound);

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
