// PodBuffer: a buffer reserved to be filled, in a room of large pages of its
// own, behaves as any other.

#include "pod_buffer.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>

#include "resident_memory.h"

namespace vantrel {
namespace {

// A buffer reserved to be filled is a room of its own from 2 MiB on, starting
// on a large-page boundary, and grows, shrinks, copies and frees like any
// other; the rooms it held are all given back.
TEST(PodBufferTest, ABufferReservedToFillKeepsItsContentsAsItChanges) {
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
