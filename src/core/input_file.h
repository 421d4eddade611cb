#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace vantrel {

// A file opened for reading once and read from its start to its end in
// pieces: a regular file, or any stream that the system can open (a FIFO, a
// terminal, /dev/stdin), read to its end as cat would. Bytes looked at with
// Peek are delivered again by Read, so a reader can tell a file's kind from
// its first bytes without opening it twice.
class InputFile {
 public:
  // Opens `name`, following links. With `requireRegular`, anything but a
  // regular file is refused without blocking on it ("Cannot open file NAME:
  // not a regular file"). Throws FileError.
  InputFile(std::string name, bool requireRegular);
  ~InputFile();
  InputFile(const InputFile&) = delete;
  InputFile& operator=(const InputFile&) = delete;

  const std::string& Name() const { return name_; }

  // The size of a regular file when it was opened, else 0. A hint only: the
  // file may change while it is read.
  uint64_t SizeHint() const { return sizeHint_; }

  // Reads up to `size` bytes into `buffer`: first those Peek looked at, then
  // the file's. Returns how many; 0 only at the end. Throws FileError
  // ("Cannot read file NAME: reason").
  size_t Read(char* buffer, size_t size);

  // The next `size` bytes that Read will deliver, fewer only at the end. The
  // view stays valid until the next Peek or Read.
  std::string_view Peek(size_t size);

 private:
  size_t ReadFromFile(char* buffer, size_t size);

  std::string name_;
  int fd_ = -1;
  uint64_t sizeHint_ = 0;
  std::string peeked_;
  size_t peekedUsed_ = 0;
};

// Everything that `file` still has to deliver. Throws FileError.
std::string ReadToEnd(InputFile& file);

}  // namespace vantrel
