// The compact offsets give back exactly the offsets they were given, with
// gaps that fit a byte and gaps that force a block into the wide table.

#include "compact_offsets.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <vector>

namespace vantrel {
namespace {

TEST(CompactOffsetsTest, HoldsTheOffsetsOfAnyMixOfGaps) {
  std::mt19937 rng(3);
  // Gaps mostly of short entries, now and then one long enough to pass a
  // block's byte range alone or after a few more.
  const uint32_t gaps[] = {0, 1, 3, 6, 9, 15, 40, 120, 254, 255, 256, 1000};
  for (int round = 0; round < 300; ++round) {
    std::vector<uint32_t> expected = {0};
    CompactOffsets offsets;
    offsets.Push(0);
    const int wideEvery = 1 + round % 60;  // how often a long gap comes
    while (expected.size() < 2000) {
      const uint32_t gap = rng() % wideEvery == 0 ? gaps[rng() % std::size(gaps)] : gaps[rng() % 6];
      expected.push_back(expected.back() + gap);
      offsets.Push(expected.back());
    }
    if (round % 2 == 0) offsets.ShrinkToFit();
    ASSERT_EQ(offsets.Size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
      ASSERT_EQ(offsets[i], expected[i]) << "round " << round << " offset " << i;
    }
  }
}

// A block whose offsets spread over 254 bytes still fits its bytes; one of
// 255 or more does not.
TEST(CompactOffsetsTest, BlocksAtTheEdgeOfTheByteRange) {
  for (const uint32_t spread : {254u, 255u, 256u}) {
    std::vector<uint32_t> expected;
    CompactOffsets offsets;
    for (size_t i = 0; i < 2 * CompactOffsets::kBlock; ++i) {
      expected.push_back(i % CompactOffsets::kBlock == CompactOffsets::kBlock - 1
                             ? static_cast<uint32_t>(i / CompactOffsets::kBlock * 1000 + spread)
                             : static_cast<uint32_t>(i / CompactOffsets::kBlock * 1000 + i));
      offsets.Push(expected.back());
    }
    for (size_t i = 0; i < expected.size(); ++i) {
      ASSERT_EQ(offsets[i], expected[i]) << "spread " << spread;
    }
  }
}

}  // namespace
}  // namespace vantrel
