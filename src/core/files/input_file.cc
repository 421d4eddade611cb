#include "input_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <utility>

#include "file_error.h"

namespace vantrel {
namespace {

[[noreturn]] void Fail(const char* what, const std::string& name, const std::string& reason) {
  throw FileError(std::string("Cannot ") + what + " file " + name + ": " + reason);
}

}  // namespace

InputFile::InputFile(std::string name, bool requireRegular) : name_(std::move(name)) {
  // Opening a FIFO for reading waits for a writer; when only a regular file
  // will do, the open must not wait, and the kind is checked on the
  // descriptor itself, so that nothing can swap the file in between.
  const int flags = O_RDONLY | O_CLOEXEC | O_NOCTTY | (requireRegular ? O_NONBLOCK : 0);
  fd_ = ::open(name_.c_str(), flags);
  if (fd_ < 0) Fail("open", name_, std::strerror(errno));
  struct stat info;
  if (::fstat(fd_, &info) != 0) {
    const int error = errno;
    ::close(fd_);
    Fail("open", name_, std::strerror(error));
  }
  if (S_ISDIR(info.st_mode) || (requireRegular && !S_ISREG(info.st_mode))) {
    ::close(fd_);
    Fail("open", name_, S_ISDIR(info.st_mode) ? std::strerror(EISDIR) : "not a regular file");
  }
  if (requireRegular) ::fcntl(fd_, F_SETFL, ::fcntl(fd_, F_GETFL) & ~O_NONBLOCK);
  regular_ = S_ISREG(info.st_mode);
  if (regular_ && info.st_size > 0) sizeHint_ = static_cast<uint64_t>(info.st_size);
}

InputFile::~InputFile() { ::close(fd_); }

size_t InputFile::ReadFromFile(char* buffer, size_t size) {
  for (;;) {
    const ssize_t n = ::read(fd_, buffer, size);
    if (n >= 0) return static_cast<size_t>(n);
    if (errno != EINTR) Fail("read", name_, std::strerror(errno));
  }
}

size_t InputFile::Read(char* buffer, size_t size) {
  size_t n;
  if (peekedUsed_ < peeked_.size()) {
    n = std::min(size, peeked_.size() - peekedUsed_);
    std::memcpy(buffer, peeked_.data() + peekedUsed_, n);
    peekedUsed_ += n;
  } else {
    n = ReadFromFile(buffer, size);
  }
  delivered_ += n;
  return n;
}

std::string_view InputFile::Peek(size_t size) {
  peeked_.erase(0, peekedUsed_);
  peekedUsed_ = 0;
  while (peeked_.size() < size) {
    const size_t had = peeked_.size();
    peeked_.resize(size);
    const size_t n = ReadFromFile(peeked_.data() + had, size - had);
    peeked_.resize(had + n);
    if (n == 0) break;
  }
  return std::string_view(peeked_).substr(0, std::min(size, peeked_.size()));
}

std::optional<uint64_t> InputFile::Offset() const {
  if (!regular_ || peekedUsed_ < peeked_.size()) return std::nullopt;
  const off_t at = ::lseek(fd_, 0, SEEK_CUR);
  if (at < 0) return std::nullopt;
  return static_cast<uint64_t>(at);
}

size_t InputFile::ReadAt(char* buffer, size_t size, uint64_t offset) const {
  size_t used = 0;
  while (used < size) {
    const ssize_t n = ::pread(fd_, buffer + used, size - used, static_cast<off_t>(offset + used));
    if (n == 0) break;
    if (n > 0) {
      used += static_cast<size_t>(n);
    } else if (errno != EINTR) {
      Fail("read", name_, std::strerror(errno));
    }
  }
  return used;
}

void InputFile::Skip(uint64_t size) {
  if (::lseek(fd_, static_cast<off_t>(size), SEEK_CUR) < 0) {
    Fail("read", name_, std::strerror(errno));
  }
  delivered_ += size;
}

std::string ReadToEnd(InputFile& file) {
  // One byte more than the size lets the first read of the end see it; the
  // reads go on until the end rather than trusting the size, which may change
  // meanwhile and is 0 for streams.
  std::string content(file.SizeHint() > 0 ? file.SizeHint() + 1 : size_t{1} << 16, '\0');
  size_t used = 0;
  for (;;) {
    if (used == content.size()) content.resize(content.size() * 2);
    const size_t n = file.Read(content.data() + used, content.size() - used);
    if (n == 0) break;
    used += n;
  }
  content.resize(used);
  return content;
}

}  // namespace vantrel
