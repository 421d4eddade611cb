#include "seeded_random.h"

#include "check.h"

namespace vantrel {
namespace {

uint64_t RotateLeft(uint64_t x, int bits) { return (x << bits) | (x >> (64 - bits)); }

uint64_t SplitMix64(uint64_t& state) {
  uint64_t z = (state += 0x9e3779b97f4a7c15);
  z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9;
  z = (z ^ (z >> 27)) * 0x94d049bb133111eb;
  return z ^ (z >> 31);
}

}  // namespace

SeededRandom::SeededRandom(uint64_t seed) {
  // SplitMix64 spreads any seed, 0 included, into a state that is not all zero.
  for (uint64_t& word : state_) word = SplitMix64(seed);
}

uint64_t SeededRandom::Next() {
  const uint64_t result = RotateLeft(state_[1] * 5, 7) * 9;
  const uint64_t shifted = state_[1] << 17;
  state_[2] ^= state_[0];
  state_[3] ^= state_[1];
  state_[1] ^= state_[2];
  state_[0] ^= state_[3];
  state_[2] ^= shifted;
  state_[3] = RotateLeft(state_[3], 45);
  return result;
}

uint64_t SeededRandom::Below(uint64_t bound) {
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

}  // namespace vantrel
