#pragma once

#include <cstddef>
#include <cstring>

namespace vantrel {

// memcpy for the few bytes of one dictionary entry, where a call to memcpy
// costs more than the copy. `dst` must have room for n rounded up to 16
// bytes, and `src` must be followed by readable memory up to `srcEnd`. Where
// 16 bytes can be read, the copy is whole 16-byte moves with no branch on
// the length; else fixed-size copies that stay inside [src, src + n).
inline void CopySmall(char* dst, const char* src, size_t n, const char* srcEnd) {
  if (n <= 16 && srcEnd - src >= 16) {
    std::memcpy(dst, src, 16);
  } else if (n >= 8) {
    std::memcpy(dst, src, n);
  } else if (n >= 4) {
    std::memcpy(dst, src, 4);
    std::memcpy(dst + n - 4, src + n - 4, 4);
  } else if (n > 0) {
    dst[0] = src[0];
    dst[n / 2] = src[n / 2];
    dst[n - 1] = src[n - 1];
  }
}

}  // namespace vantrel
