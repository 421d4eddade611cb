#include "file_util.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <utility>
#include <vector>

#include "input_file.h"

namespace vantrel {
namespace {

std::optional<WriteFault> writeFault;

std::string Reason(int error) { return std::strerror(error); }

[[noreturn]] void Fail(const char* what, const std::string& name, int error) {
  throw FileError(std::string("Cannot ") + what + " file " + name + ": " + Reason(error));
}

// Closes a descriptor when it goes out of scope, unless released first.
class FileDescriptor {
 public:
  explicit FileDescriptor(int fd) : fd_(fd) {}
  ~FileDescriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  FileDescriptor(const FileDescriptor&) = delete;
  FileDescriptor& operator=(const FileDescriptor&) = delete;

  int Get() const { return fd_; }
  // Closes now and returns close()'s result, which reports delayed write errors.
  int Close() { return ::close(std::exchange(fd_, -1)); }

 private:
  int fd_;
};

// Writes all of `data` to `fd`; false with errno set on failure. An injected
// fault writes its share of the bytes and then fails with its error.
bool WriteAll(int fd, std::string_view data) {
  std::optional<int> injected;
  if (writeFault && writeFault->bytesWritten < data.size()) {
    data = data.substr(0, writeFault->bytesWritten);
    injected = writeFault->error;
  }
  while (!data.empty()) {
    ssize_t n = ::write(fd, data.data(), data.size());
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    data.remove_prefix(static_cast<size_t>(n));
  }
  if (injected) {
    errno = *injected;
    return false;
  }
  return true;
}

// Creates a new file beside `name` that no other file has, open for writing.
int CreateTemporaryBeside(const std::string& name, std::string& tempName) {
  for (unsigned attempt = 0;; ++attempt) {
    tempName = name + ".tmp" + std::to_string(::getpid()) + "-" + std::to_string(attempt);
    int fd = ::open(tempName.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd >= 0 || errno != EEXIST) return fd;
  }
}

// Flushes the folder entry of a rename. Failing here changes nothing that a
// reader could see, so errors are ignored.
void SyncFolderOf(const std::string& name) {
  size_t slash = name.rfind('/');
  std::string folder = slash == std::string::npos ? "." : name.substr(0, slash + 1);
  int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

}  // namespace

std::string ProgramDirectory() {
  std::vector<char> buffer(4096);
  for (;;) {
    ssize_t n = ::readlink("/proc/self/exe", buffer.data(), buffer.size());
    if (n < 0) Fail("read link", "/proc/self/exe", errno);
    if (static_cast<size_t>(n) < buffer.size()) {
      std::string path(buffer.data(), static_cast<size_t>(n));
      return path.substr(0, path.rfind('/') + 1);
    }
    buffer.resize(buffer.size() * 2);
  }
}

bool FileExists(const std::string& name) {
  struct stat info;
  return !name.empty() && ::stat(name.c_str(), &info) == 0 && !S_ISDIR(info.st_mode);
}

std::string ExtractFileExt(const std::string& name) {
  size_t dot = name.rfind('.');
  if (dot == std::string::npos || name.find('/', dot) != std::string::npos) return "";
  return name.substr(dot);
}

std::string ReadWholeFile(const std::string& name) {
  InputFile file(name, false);
  return ReadToEnd(file);
}

void ReplaceFile(const std::string& name, std::string_view content) {
  std::string tempName;
  FileDescriptor file(CreateTemporaryBeside(name, tempName));
  if (file.Get() < 0) Fail("create", name, errno);

  struct stat existing;
  bool ok = true;
  if (::stat(name.c_str(), &existing) == 0 && S_ISREG(existing.st_mode)) {
    ok = ::fchmod(file.Get(), existing.st_mode & 07777) == 0;
  }
  ok = ok && WriteAll(file.Get(), content) && ::fsync(file.Get()) == 0;
  ok = file.Close() == 0 && ok;
  ok = ok && ::rename(tempName.c_str(), name.c_str()) == 0;
  if (!ok) {
    int error = errno;
    ::unlink(tempName.c_str());
    Fail("write", name, error);
  }
  SyncFolderOf(name);
}

std::optional<WriteFault> SetWriteFault(std::optional<WriteFault> fault) {
  return std::exchange(writeFault, fault);
}

}  // namespace vantrel
