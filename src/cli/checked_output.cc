/*
 * Gathers output in a fixed buffer that Drain writes out when it fills or is synced; the first
 * error is kept and stops further writes.
 */
#include "checked_output.h"

#include <unistd.h>

#include <cerrno>

namespace vantrel {

bool CheckedOutput::Drain() {
  const char* next = pbase();
  while (error_ == 0 && next < pptr()) {
    const ssize_t n = ::write(fd_, next, static_cast<size_t>(pptr() - next));
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      // A write of 0 bytes sets no errno, and retrying it could loop forever.
      error_ = n < 0 ? errno : EIO;
    } else {
      next += n;
    }
  }
  // Emptied after a failure too, which discards the unwritten bytes.
  setp(buffer_, buffer_ + sizeof buffer_);
  return error_ == 0;
}

CheckedOutput::int_type CheckedOutput::overflow(int_type c) {
  if (!Drain()) return traits_type::eof();
  if (traits_type::eq_int_type(c, traits_type::eof())) return traits_type::not_eof(c);
  *pptr() = traits_type::to_char_type(c);
  pbump(1);
  return c;
}

int CheckedOutput::sync() { return Drain() ? 0 : -1; }

}  // namespace vantrel
