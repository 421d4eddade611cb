#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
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

  // Whether the file is a regular one rather than a stream.
  bool Regular() const { return regular_; }

  // The open descriptor, for a reader that maps the file (see MappedFile),
  // and how many bytes Read has delivered and Skip
  // passed so far.
  int Descriptor() const { return fd_; }
  uint64_t Delivered() const { return delivered_; }

  // Reads up to `size` bytes into `buffer`: first those Peek looked at, then
  // the file's. Returns how many; 0 only at the end. Throws FileError
  // ("Cannot read file NAME: reason").
  size_t Read(char* buffer, size_t size);

  // The next `size` bytes that Read will deliver, fewer only at the end. The
  // view stays valid until the next Peek or Read.
  std::string_view Peek(size_t size);

  // A regular file can also be read at any place, by several threads at
  // once. Offset is where the next byte that Read takes from the file lies:
  // empty for a stream, and while bytes that Peek looked at are still to be
  // delivered. ReadAt fills buffer[0, size) from `offset` on, fewer bytes
  // only at the end, without moving; Skip moves the next byte of Read on by
  // `size`, past bytes read with ReadAt. ReadAt and Skip throw FileError.
  std::optional<uint64_t> Offset() const;
  size_t ReadAt(char* buffer, size_t size, uint64_t offset) const;
  void Skip(uint64_t size);

 private:
  size_t ReadFromFile(char* buffer, size_t size);

  std::string name_;
  int fd_ = -1;
  uint64_t sizeHint_ = 0;
  bool regular_ = false;
  std::string peeked_;
  size_t peekedUsed_ = 0;
  uint64_t delivered_ = 0;
};

// Everything that `file` still has to deliver. Throws FileError.
std::string ReadToEnd(InputFile& file);

}  // namespace vantrel
