// The compact offsets give back exactly the offsets they were given, however
// they were appended: one at a time, in batches that fill whole blocks at
// once, or in batches that start and end inside a block, with gaps that fit a
// byte and gaps that force a block into the wide table.

#include "compact_offsets.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <vector>

namespace vantrel {
namespace {

TEST(CompactOffsetsTest, HoldsTheOffsetsOfAnyMixOfPushesAndBatches) {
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
      const size_t batch = rng() % 70;
      std::vector<uint32_t> added;
      for (size_t n = 0; n < batch; ++n) {
        const uint32_t gap =
            rng() % wideEvery == 0 ? gaps[rng() % std::size(gaps)] : gaps[rng() % 6];
        added.push_back((added.empty() ? expected.back() : added.back()) + gap);
      }
      if (rng() % 4 == 0) {
        for (uint32_t offset : added) offsets.Push(offset);
      } else {
        offsets.Append(added.data(), added.size());
      }
      expected.insert(expected.end(), added.begin(), added.end());
    }
    if (round % 2 == 0) offsets.ShrinkToFit();
    ASSERT_EQ(offsets.Size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
      ASSERT_EQ(offsets[i], expected[i]) << "round " << round << " offset " << i;
    }
  }
}

// A block whose offsets spread over 254 bytes still fits its bytes; one of
// 255 or more does not, whether it is appended whole or in parts.
TEST(CompactOffsetsTest, BlocksAtTheEdgeOfTheByteRange) {
  for (const uint32_t spread : {254u, 255u, 256u}) {
    for (const size_t split : {size_t{0}, size_t{7}}) {
      std::vector<uint32_t> expected;
      for (size_t i = 0; i < 2 * CompactOffsets::kBlock; ++i) {
        expected.push_back(i % CompactOffsets::kBlock == CompactOffsets::kBlock - 1
                               ? static_cast<uint32_t>(i / CompactOffsets::kBlock * 1000 + spread)
                               : static_cast<uint32_t>(i / CompactOffsets::kBlock * 1000 + i));
      }
      CompactOffsets offsets;
      offsets.Append(expected.data(), split);
      offsets.Append(expected.data() + split, expected.size() - split);
      for (size_t i = 0; i < expected.size(); ++i) {
        ASSERT_EQ(offsets[i], expected[i]) << "spread " << spread << " split " << split;
      }
    }
  }
}

}  // namespace
}  // namespace vantrel
