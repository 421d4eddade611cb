#pragma once

#include <cstddef>
#include <cstring>

namespace vantrel {

// memcpy for the few bytes of one dictionary entry, where a call to memcpy
// costs more than the copy itself.

// Writes exactly [dst, dst + n) and reads exactly [src, src + n): fixed-size
// copies compile to single moves, and the overlapping pairs stay inside.
inline void CopyExact(char* dst, const char* src, size_t n) {
  if (n > 16) {
    std::memcpy(dst, src, n);
  } else if (n >= 8) {
    std::memcpy(dst, src, 8);
    std::memcpy(dst + n - 8, src + n - 8, 8);
  } else if (n >= 4) {
    std::memcpy(dst, src, 4);
    std::memcpy(dst + n - 4, src + n - 4, 4);
  } else if (n > 0) {
    dst[0] = src[0];
    dst[n / 2] = src[n / 2];
    dst[n - 1] = src[n - 1];
  }
}

// The same where `dst` has room for 16 bytes and `src` is followed by
// readable memory up to `srcEnd`: where 16 bytes can be read, one 16-byte
// move with no branch on the length.
inline void CopySmall(char* dst, const char* src, size_t n, const char* srcEnd) {
  if (n <= 16 && srcEnd - src >= 16) {
    std::memcpy(dst, src, 16);
  } else {
    CopyExact(dst, src, n);
  }
}

}  // namespace vantrel
