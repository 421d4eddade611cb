#pragma once

#include <cstddef>
#include <streambuf>

namespace vantrel {

// A stream buffer that writes to a descriptor and remembers why a write
// failed, so that the tool can report that as coreutils do ("write error: No
// space left on device") instead of losing it. After a failure the rest of
// the output is dropped, and the stream that uses the buffer goes bad.
class CheckedOutput : public std::streambuf {
 public:
  explicit CheckedOutput(int fd) : fd_(fd) { setp(buffer_, buffer_ + sizeof buffer_); }
  CheckedOutput(const CheckedOutput&) = delete;
  CheckedOutput& operator=(const CheckedOutput&) = delete;

  // Writes what is buffered; false once any write has failed.
  bool Finish() { return sync() == 0; }

  // The system's error of the first failed write, or 0.
  int Error() const { return error_; }

 protected:
  int_type overflow(int_type c) override;
  int sync() override;

 private:
  // Writes the buffered bytes out and empties the buffer.
  bool Drain();

  int fd_;
  int error_ = 0;
  char buffer_[1 << 16];
};

}  // namespace vantrel
