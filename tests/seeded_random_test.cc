#include "seeded_random.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <map>
#include <string>

namespace vantrel {
namespace {

// The expected numbers come from the reference C code of SplitMix64
// (splitmix64.c) and xoshiro256** (xoshiro256starstar.c) published by
// Blackman and Vigna at prng.di.unimi.it, compiled on its own: the state is
// four SplitMix64 outputs from the seed, then next() is called five times.
// SplitMix64 from 0 starts with 0xe220a8397b1dcdaf, its published first value.
TEST(SeededRandomTest, FirstNumbersMatchTheReferenceGenerator) {
  struct Case {
    uint64_t seed;
    std::array<uint64_t, 5> first;
  };
  const Case cases[] = {
      {0,
       {0x99ec5f36cb75f2b4ull, 0xbf6e1f784956452aull, 0x1a5f849d4933e6e0ull, 0x6aa594f1262d2d2cull,
        0xbba5ad4a1f842e59ull}},
      {7,
       {0xb358faf74ef9765aull, 0x475c3d964f482cd2ull, 0xd6f1d349952c7996ull, 0xfb2938731e807240ull,
        0xfda904ec7e540318ull}},
      {UINT64_MAX,
       {0x8f5520d52a7ead08ull, 0xc476a018caa1802dull, 0x81de31c0d260469eull, 0xbf658d7e065f3c2full,
        0x913593fda1bca32aull}},
  };
  for (const Case& c : cases) {
    SeededRandom random(c.seed);
    for (uint64_t expected : c.first) EXPECT_EQ(random.Next(), expected) << "seed " << c.seed;
  }
}

TEST(SeededRandomTest, BelowStaysInRangeWithoutFavouringLowValues) {
  SeededRandom random(1);
  for (int i = 0; i < 100; ++i) EXPECT_EQ(random.Below(1), 0u);
  for (int i = 0; i < 1000; ++i) EXPECT_LT(random.Below(5), 5u);

  // With a bound of 3 * 2^62, the plain remainder of 64 random bits would
  // land below 2^62 half the time instead of a third.
  const uint64_t bound = 3ull << 62;
  int low = 0;
  const int draws = 3000;
  for (int i = 0; i < draws; ++i) {
    uint64_t value = random.Below(bound);
    EXPECT_LT(value, bound);
    if (value < (1ull << 62)) ++low;
  }
  EXPECT_NEAR(low / double(draws), 1.0 / 3, 0.04);
}

// Below takes the same numbers from the generator as the plain form of its
// rule (skip the 2^64 mod bound lowest values, then take the remainder),
// both for small bounds and for those where the skipped values are common.
TEST(SeededRandomTest, BelowGivesWhatThePlainRejectionGives) {
  for (const uint64_t bound : {uint64_t{1}, uint64_t{2}, uint64_t{5}, uint64_t{2309},
                               uint64_t{3} << 62, (uint64_t{1} << 63) + 1, UINT64_MAX}) {
    SeededRandom random(11), plain(11);
    for (int i = 0; i < 2000; ++i) {
      const uint64_t skipped = (0 - bound) % bound;
      uint64_t x = plain.Next();
      while (x < skipped) x = plain.Next();
      ASSERT_EQ(random.Below(bound), x % bound) << "bound " << bound << ", draw " << i;
    }
  }
}

TEST(SeededRandomTest, ShuffleMakesEveryOrderEquallyLikely) {
  SeededRandom random(2);
  std::map<std::string, int> seen;
  const int shuffles = 6000;
  for (int i = 0; i < shuffles; ++i) {
    std::string items = "abc";
    random.Shuffle(items);
    ++seen[items];
  }
  // Swapping each item with any position, not only those not yet settled,
  // would make some orders 5/4 as likely as others.
  ASSERT_EQ(seen.size(), 6u);
  for (const auto& [order, count] : seen) EXPECT_NEAR(count, shuffles / 6, 90) << order;

  std::string empty, one = "x";
  random.Shuffle(empty);
  random.Shuffle(one);
  EXPECT_EQ(empty, "");
  EXPECT_EQ(one, "x");
}

}  // namespace
}  // namespace vantrel
