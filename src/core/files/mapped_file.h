#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>

namespace vantrel {

class InputFile;

// A regular file mapped into memory, read only and private, for a reader
// that reads it for a short while and then asks whether it changed
// meanwhile: mapping spares the copy, and the zeroed pages to copy into,
// that reading costs.
//
// A mapping shows the file as it is at each read. Another program that
// rewrites the file in place changes the bytes under the reader, and one
// that truncates it takes away the pages past its new end, whose reads
// would end the process with SIGBUS. So a read of such a page gets a page
// of zeros instead (a SIGBUS handler of the process maps one there), and
// Unchanged() tells afterwards whether any of this happened. Only files
// where that question has a sure answer are mapped (see Map).
class MappedFile {
 public:
  // Maps the whole of `file`, of which Read has delivered nothing yet, or
  // returns null when it is to be read instead: a stream; an empty file, or
  // one whose size the system does not tell (/proc's); one of 4 GiB or more;
  // one on a filesystem that another machine may change unseen (only local
  // filesystems are mapped); and one changed within the last second, which
  // may still be being written and whose next change might then bear the
  // same time stamp.
  static std::unique_ptr<MappedFile> Map(const InputFile& file);

  ~MappedFile();
  MappedFile(const MappedFile&) = delete;
  MappedFile& operator=(const MappedFile&) = delete;

  // The file's bytes. The view stays valid as long as the mapping.
  std::string_view Bytes() const { return {data_, size_}; }

  // Whether the bytes read so far are the file's as it was when mapped: no
  // page was lost to a truncation, and the file still has its identity,
  // size and times of then (a change through write(2) or a shared mapping
  // sets the times).
  bool Unchanged() const;

 private:
  MappedFile() = default;

  const char* data_ = nullptr;
  size_t size_ = 0;
  int fd_ = -1;    // a descriptor of its own, for the checks
  int slot_ = -1;  // its place among the mappings the SIGBUS handler knows
  struct Identity {
    uint64_t device, inode, size;
    int64_t modified[2], changed[2];
    bool operator==(const Identity&) const = default;
  } identity_{};
};

}  // namespace vantrel
