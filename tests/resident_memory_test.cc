// Making a buffer's pages resident must leave what it holds as it was,
// whether the range starts and ends on page boundaries or inside pages.

#include "resident_memory.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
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

// A buffer reserved to be filled is a room of its own from 2 MiB on, starting
// on a large-page boundary, and grows, shrinks, copies and frees like any
// other; the rooms it held are all given back.
TEST(ResidentMemoryTest, ABufferReservedToFillKeepsItsContentsAsItChanges) {
  constexpr size_t kLargePage = size_t{2} << 20;
  const size_t roomsBefore = LargePageRoomBytes();
  for (const size_t capacity : {size_t{4096}, kLargePage + 100, 3 * kLargePage}) {
    PodBuffer<char> buffer;
    buffer.ReserveToFill(capacity);
    ASSERT_GE(buffer.Capacity(), capacity);
    if (capacity >= kLargePage) {
      EXPECT_EQ(reinterpret_cast<uintptr_t>(buffer.Data()) % kLargePage, 0u) << capacity;
      EXPECT_GE(LargePageRoomBytes() - roomsBefore, capacity);
    }
    std::string pattern;
    for (size_t i = 0; i < capacity; ++i) pattern.push_back(static_cast<char>('a' + i % 23));
    buffer.MakeResident(capacity);
    buffer.Append(pattern.data(), pattern.size());
    buffer.Append(pattern.data(), 10);  // grows past the room reserved
    ASSERT_EQ(std::string(buffer.Data(), buffer.Size()), pattern + pattern.substr(0, 10));
    buffer.SetSize(capacity / 2);
    buffer.ShrinkToFit();
    ASSERT_EQ(std::string(buffer.Data(), buffer.Size()), pattern.substr(0, capacity / 2))
        << capacity;
    PodBuffer<char> copy(buffer);
    PodBuffer<char> moved(std::move(buffer));
    EXPECT_EQ(std::string(moved.Data(), moved.Size()), std::string(copy.Data(), copy.Size()));
    moved = copy;  // assignment over a room
    EXPECT_EQ(moved.Size(), capacity / 2);
  }
  EXPECT_EQ(LargePageRoomBytes(), roomsBefore);
}

}  // namespace
}  // namespace vantrel
