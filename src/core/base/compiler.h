#pragma once

// Every compiler-specific attribute and builtin that the core uses, each with
// a portable fallback, so that the rest of the code names intent, not a
// compiler.

#include <cstdint>

// Marks a function to be inlined wherever it is called, such as a body given
// to EntryList::ForEach, which has a loop for each form of the list. Without
// it GCC may call the body once per entry.
#if defined(__GNUC__)
#define VANTREL_INLINE __attribute__((always_inline))
#else
#define VANTREL_INLINE
#endif

// Compiles a function for processors with the population count, or for
// x86-64-v3 processors (AVX2, 2013 on, where 16-byte operations also take
// three operands and need no register copies between them), for a caller
// that picks the copy the processor can run (see line_scan.cc). Debian's
// amd64 baseline has neither, and the libgcc call that stands in for the
// population count is slow. GCC only: elsewhere they compile as usual.
#if defined(__x86_64__) && defined(__GNUC__) && !defined(__clang__)
#define VANTREL_TARGET_POPCNT __attribute__((target("popcnt")))
#define VANTREL_TARGET_V3 __attribute__((target("arch=x86-64-v3")))
#define VANTREL_HAS_TARGETS 1
#else
#define VANTREL_TARGET_POPCNT
#define VANTREL_TARGET_V3
#define VANTREL_HAS_TARGETS 0
#endif

namespace vantrel {

// Asks for the cache line at `address` to be fetched for reading; a hint only.
inline void PrefetchForRead(const void* address) {
#if defined(__GNUC__)
  __builtin_prefetch(address);
#else
  (void)address;
#endif
}

// The bytes of `value` in the opposite order.
inline uint64_t ByteSwap64(uint64_t value) {
#if defined(__GNUC__)
  return __builtin_bswap64(value);
#else
  uint64_t swapped = 0;
  for (int i = 0; i < 8; ++i) swapped = (swapped << 8) | ((value >> (8 * i)) & 0xFF);
  return swapped;
#endif
}

}  // namespace vantrel
