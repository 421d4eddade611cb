#pragma once

#include <cstddef>
#include <cstring>

namespace vantrel {

// memcpy for the few bytes of one dictionary entry. A call to memcpy costs
// more than such a copy; fixed-size copies compile to single moves, and the
// overlapping pairs below stay inside [src, src + n) and [dst, dst + n).
inline void CopySmall(char* dst, const char* src, size_t n) {
  if (n >= 8) {
    if (n > 16) {
      std::memcpy(dst, src, n);
      return;
    }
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

}  // namespace vantrel
