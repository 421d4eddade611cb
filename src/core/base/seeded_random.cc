#include "seeded_random.h"

namespace vantrel {
namespace {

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

}  // namespace vantrel
