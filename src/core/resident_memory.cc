#include "resident_memory.h"

#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>

namespace vantrel {
namespace {

// Below this a request costs about as much as the faults it saves.
constexpr size_t kWorthAsking = size_t{64} << 10;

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

}  // namespace vantrel
