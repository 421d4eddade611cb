#pragma once

// The limit programs' standard output: one large buffer written with
// write(2), without the C++ streams.

#include <unistd.h>

#include <cstddef>
#include <cstring>

template <size_t kBufferSize>
class LimitOutput {
 public:
  ~LimitOutput() { Flush(); }
  void Put(const char* text, size_t size) {
    if (used_ + size > sizeof(buffer_)) Flush();
    std::memcpy(buffer_ + used_, text, size);
    used_ += size;
  }
  void Flush() {
    size_t done = 0;
    while (done < used_) {
      const ssize_t n = write(1, buffer_ + done, used_ - done);
      if (n <= 0) break;
      done += static_cast<size_t>(n);
    }
    used_ = 0;
  }

 private:
  char buffer_[kBufferSize];
  size_t used_ = 0;
};
