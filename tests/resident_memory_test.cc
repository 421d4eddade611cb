// Making a buffer's pages resident must leave what it holds as it was,
// whether the range starts and ends on page boundaries or inside pages.

#include "resident_memory.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <string>

#include "pod_buffer.h"

namespace vantrel {
namespace {

TEST(ResidentMemoryTest, KeepsTheContentsOfTheRange) {
  constexpr size_t kSize = size_t{1} << 20;
  PodBuffer<char> buffer;
  buffer.Reserve(kSize);
  std::string pattern;
  for (size_t i = 0; i < kSize / 2; ++i) pattern.push_back(static_cast<char>('a' + i % 23));
  buffer.Append(pattern.data(), pattern.size());

  for (const size_t offset : {size_t{0}, size_t{1}, size_t{4095}}) {
    MakeRangeResident(buffer.Data() + offset, kSize - offset);
    buffer.MakeResident(kSize);
    ASSERT_EQ(std::string(buffer.Data(), buffer.Size()), pattern) << "offset " << offset;
  }
  // The room made resident takes writes like any other.
  buffer.Append(pattern.data(), pattern.size());
  EXPECT_EQ(std::string(buffer.Data() + pattern.size(), pattern.size()), pattern);
}

}  // namespace
}  // namespace vantrel
