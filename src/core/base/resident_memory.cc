#include "resident_memory.h"

#include <sys/mman.h>
#include <unistd.h>

#include <atomic>
#include <cstdint>

namespace vantrel {
namespace {

// Below this a request costs about as much as the faults it saves.
constexpr size_t kWorthAsking = size_t{16} << 10;
constexpr uintptr_t kLargePage = uintptr_t{2} << 20;

std::atomic<size_t> roomBytes{0};

size_t WholePages(size_t bytes) {
  static const auto page = static_cast<size_t>(sysconf(_SC_PAGESIZE));
  return (bytes + page - 1) & ~(page - 1);
}

}  // namespace

void MakeRangeResident(void* begin, size_t bytes) {
#if defined(MADV_POPULATE_WRITE)
  if (bytes < kWorthAsking) return;
  static const auto page = static_cast<uintptr_t>(sysconf(_SC_PAGESIZE));
  const auto from = (reinterpret_cast<uintptr_t>(begin) + page - 1) & ~(page - 1);
  const auto to = (reinterpret_cast<uintptr_t>(begin) + bytes) & ~(page - 1);
  if (to <= from) return;
  // Fails harmlessly on a kernel without the request; the pages then fault
  // in as they are written.
  madvise(reinterpret_cast<void*>(from), to - from, MADV_POPULATE_WRITE);
#else
  (void)begin;
  (void)bytes;
#endif
}

void* MapLargePageRoom(size_t bytes) {
  const size_t length = WholePages(bytes);
  if (length == 0 || length > SIZE_MAX - kLargePage) return nullptr;
  // Map a large page more than asked, then cut the mapping back to the part
  // that starts on a large-page boundary.
  void* mapped = mmap(nullptr, length + kLargePage, PROT_READ | PROT_WRITE,
                      MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (mapped == MAP_FAILED) return nullptr;
  const auto raw = reinterpret_cast<uintptr_t>(mapped);
  const uintptr_t begin = (raw + kLargePage - 1) & ~(kLargePage - 1);
  if (begin > raw) munmap(mapped, begin - raw);
  // What lies past the room: the large page less the lead, never empty.
  munmap(reinterpret_cast<void*>(begin + length), raw + kLargePage - begin);
  void* room = reinterpret_cast<void*>(begin);
#if defined(MADV_HUGEPAGE)
  // Only a hint: without large pages the room fills like any other.
  madvise(room, length, MADV_HUGEPAGE);
#endif
  roomBytes += length;
  return room;
}

void* ResizeLargePageRoom(void* room, size_t oldBytes, size_t newBytes) {
  const size_t oldLength = WholePages(oldBytes), newLength = WholePages(newBytes);
  if (newLength == 0) return nullptr;
  void* moved = mremap(room, oldLength, newLength, MREMAP_MAYMOVE);
  if (moved == MAP_FAILED) return nullptr;
  roomBytes += newLength;
  roomBytes -= oldLength;
  return moved;
}

void UnmapLargePageRoom(void* room, size_t bytes) {
  munmap(room, WholePages(bytes));
  roomBytes -= WholePages(bytes);
}

size_t LargePageRoomBytes() { return roomBytes; }

}  // namespace vantrel
