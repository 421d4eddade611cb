#include "file_writer.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <utility>

namespace vantrel {
namespace {

std::optional<WriteFault> writeFault;

// The kernel's own limit on links followed in one path.
constexpr int kMaxLinksFollowed = 40;

[[noreturn]] void Fail(const char* what, const std::string& name, int error) {
  throw FileError(std::string("Cannot ") + what + " file " + name + ": " + std::strerror(error));
}

// Closes a descriptor when it goes out of scope.
class FileDescriptor {
 public:
  explicit FileDescriptor(int fd) : fd_(fd) {}
  ~FileDescriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  FileDescriptor(const FileDescriptor&) = delete;
  FileDescriptor& operator=(const FileDescriptor&) = delete;

  int Get() const { return fd_; }

 private:
  int fd_;
};

// Writes `data` to `fd` from its current offset and returns how many bytes
// went out; fewer than data.size() only on failure, with errno set. The test
// seam's `faultAfter` stops it after that many bytes with the seam's error.
size_t WriteAll(int fd, std::string_view data, size_t faultAfter) {
  const size_t allowed = std::min(data.size(), faultAfter);
  size_t done = 0;
  while (done < allowed) {
    ssize_t n = ::write(fd, data.data() + done, allowed - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      return done;
    }
    done += static_cast<size_t>(n);
  }
  if (done == allowed && done < data.size()) errno = writeFault->error;
  return done;
}

size_t FaultAfterWriting() { return writeFault ? writeFault->bytesWritten : SIZE_MAX; }
size_t FaultAfterRestoring() { return writeFault ? writeFault->bytesRestored : SIZE_MAX; }

// The folder part of `path`, ending in '/', or "" for a name in the current folder.
std::string FolderOf(const std::string& path) { return path.substr(0, path.rfind('/') + 1); }

// The name that `name` finally leads to once every symbolic link in its last
// part is followed. A name that is no link, or does not exist, is its own end.
// nullopt for a chain into /proc, such as /dev/stdout: those links stand for
// open descriptors, which only the kernel can follow, and what they name may
// not be a path at all ("pipe:[1234]").
std::optional<std::string> FollowLinks(const std::string& name) {
  std::string path = name;
  std::string target(4096, '\0');
  for (int followed = 0; followed < kMaxLinksFollowed; ++followed) {
    ssize_t n = ::readlink(path.c_str(), target.data(), target.size());
    if (n < 0) return path;
    if (static_cast<size_t>(n) == target.size()) Fail("create", name, ENAMETOOLONG);
    std::string next(target.data(), static_cast<size_t>(n));
    if (next.starts_with("/proc/")) return std::nullopt;
    path = next.front() == '/' ? next : FolderOf(path) + next;
  }
  Fail("create", name, ELOOP);
}

// A file beside the target that is written first and takes the target's name
// only once complete. It has no name at all until then where the file system
// allows (O_TMPFILE); elsewhere a short hidden one, removed unless moved.
class TemporaryFile {
 public:
  // Creates it in `folder` ("" for the current one); Get() < 0 with errno
  // set when it cannot be created.
  explicit TemporaryFile(const std::string& folder)
      : folder_(folder.empty() ? "./" : folder), fd_(Create()) {}
  ~TemporaryFile() {
    if (!name_.empty()) ::unlink(name_.c_str());
  }
  TemporaryFile(const TemporaryFile&) = delete;
  TemporaryFile& operator=(const TemporaryFile&) = delete;

  int Get() const { return fd_.Get(); }

  // Puts the file in the place of `path` (in the same folder) in one step;
  // false with errno set on failure.
  bool MoveTo(const std::string& path) {
    if (name_.empty() && !LinkUnder(NewHiddenName())) return false;
    if (::rename(name_.c_str(), path.c_str()) != 0) return false;
    name_.clear();
    return true;
  }

 private:
  // A hidden name in the folder that is short whatever the target's name.
  std::string NewHiddenName() {
    static unsigned counter = 0;
    timespec now{};
    ::clock_gettime(CLOCK_REALTIME, &now);
    unsigned long mix = static_cast<unsigned long>(now.tv_nsec) ^
                        (static_cast<unsigned long>(::getpid()) << 20) ^ ++counter * 2654435761u;
    std::string name = folder_ + ".vt";
    for (int i = 0; i < 8; ++i, mix >>= 4) name += "0123456789abcdef"[mix & 15];
    return name;
  }

  int Create() {
    int fd = ::open(folder_.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666);
    // File systems without unnamed files report one of these.
    if (fd >= 0 || (errno != EOPNOTSUPP && errno != EISDIR)) return fd;
    for (;;) {
      std::string name = NewHiddenName();
      fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
      if (fd >= 0) name_ = name;
      if (fd >= 0 || errno != EEXIST) return fd;
    }
  }

  // Gives the unnamed file the hidden name `name`, needed because a link
  // cannot replace a file and rename can. The /proc route works for every
  // user; AT_EMPTY_PATH works without /proc for a privileged one.
  bool LinkUnder(std::string name) {
    const std::string self = "/proc/self/fd/" + std::to_string(fd_.Get());
    for (;;) {
      if (::linkat(AT_FDCWD, self.c_str(), AT_FDCWD, name.c_str(), AT_SYMLINK_FOLLOW) == 0 ||
          (errno == ENOENT &&
           ::linkat(fd_.Get(), "", AT_FDCWD, name.c_str(), AT_EMPTY_PATH) == 0)) {
        name_ = name;
        return true;
      }
      if (errno != EEXIST) return false;
      name = NewHiddenName();
    }
  }

  std::string folder_;
  std::string name_;  // "" while unnamed or once moved
  FileDescriptor fd_;
};

// Flushes the folder entry of a rename. Failing here changes nothing that a
// reader could see, so errors are ignored.
void SyncFolder(const std::string& folder) {
  FileDescriptor fd(
      ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (fd.Get() >= 0) ::fsync(fd.Get());
}

// Writes `content` to a new temporary file and moves it to `path`. For an
// existing file (`old` set), the temporary file first takes its owner, group
// and mode; when it cannot, nothing is done and the result is false.
bool WriteAtomically(const std::string& name, const std::string& path, const struct stat* old,
                     std::string_view content) {
  const std::string folder = FolderOf(path);
  TemporaryFile temp(folder);
  if (temp.Get() < 0) {
    if (old) return false;
    Fail("create", name, errno);
  }
  // The owner first: a change of owner clears the set-user-ID bit. The kernel
  // may also drop set-group-ID silently, so the result is checked.
  if (old) {
    struct stat now;
    if (::fchown(temp.Get(), old->st_uid, old->st_gid) != 0 ||
        ::fchmod(temp.Get(), old->st_mode & 07777) != 0 || ::fstat(temp.Get(), &now) != 0 ||
        now.st_uid != old->st_uid || now.st_gid != old->st_gid || now.st_mode != old->st_mode) {
      return false;
    }
  }
  if (WriteAll(temp.Get(), content, FaultAfterWriting()) < content.size() ||
      ::fsync(temp.Get()) != 0 || !temp.MoveTo(path)) {
    Fail("write", name, errno);
  }
  SyncFolder(folder);
  return true;
}

// The whole content of the open file `fd` from its start, or std::nullopt
// when it is open for writing only. Throws FileError when reading fails.
std::optional<std::string> ReadBack(const std::string& name, int fd) {
  if ((::fcntl(fd, F_GETFL) & O_ACCMODE) == O_WRONLY) return std::nullopt;
  std::string content;
  char buffer[65536];
  for (off_t offset = 0;;) {
    ssize_t n = ::pread(fd, buffer, sizeof buffer, offset);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) Fail("read", name, errno);
    if (n == 0) return content;
    content.append(buffer, static_cast<size_t>(n));
    offset += n;
  }
}

// Writes `content` over the open file `fd` from its start. For a regular file
// a failure writes back the part of `old` that was overwritten.
void WriteInPlace(const std::string& name, int fd, bool regular, std::string_view content) {
  if (!regular) {
    if (WriteAll(fd, content, FaultAfterWriting()) < content.size()) Fail("write", name, errno);
    return;
  }
  const std::optional<std::string> old = ReadBack(name, fd);
  const size_t written = WriteAll(fd, content, FaultAfterWriting());
  const bool complete = written == content.size();
  if (complete && ::ftruncate(fd, static_cast<off_t>(content.size())) == 0 && ::fsync(fd) == 0) {
    return;
  }
  const int error = errno;
  // A write that stopped short changed only the bytes before that point; a
  // failure after it may have cut the rest off too.
  bool restored = false;
  if (old) {
    std::string_view changed(*old);
    if (!complete) changed = changed.substr(0, written);
    restored = ::lseek(fd, 0, SEEK_SET) == 0 &&
               WriteAll(fd, changed, FaultAfterRestoring()) == changed.size() &&
               ::ftruncate(fd, static_cast<off_t>(old->size())) == 0 && ::fsync(fd) == 0;
  }
  throw FileError(
      "Cannot write file " + name + ": " + std::strerror(error) +
      (restored ? " (the old content was restored)" : " (the old content could not be restored)"));
}

}  // namespace

void ReplaceFile(const std::string& name, std::string_view content) {
  // By default a write past the file-size limit (ulimit -f) kills the process
  // with SIGXFSZ, half-way through a file. Ignored, the write fails with EFBIG
  // and is undone and reported like a full disk. The process writes files only
  // here, so ignoring it for good changes nothing else.
  ::signal(SIGXFSZ, SIG_IGN);

  const std::optional<std::string> followed = FollowLinks(name);
  const std::string& path = followed ? *followed : name;
  struct stat info;
  if (::stat(path.c_str(), &info) != 0) {
    if (errno != ENOENT) Fail("create", name, errno);
    WriteAtomically(name, path, nullptr, content);
    return;
  }
  // Opening is the permission check, as for any other program. A regular file
  // is also opened for reading where allowed, to keep its old content.
  const int flags = O_CLOEXEC | (followed ? O_NOFOLLOW : 0);
  int fd = S_ISREG(info.st_mode) ? ::open(path.c_str(), O_RDWR | flags) : -1;
  if (fd < 0) fd = ::open(path.c_str(), O_WRONLY | flags);
  // A folder in the file's place is a write that cannot be done, not a refusal.
  if (fd < 0) Fail(errno == EISDIR ? "write" : "create", name, errno);
  FileDescriptor file(fd);
  if (::fstat(fd, &info) != 0) Fail("write", name, errno);

  const bool regular = S_ISREG(info.st_mode);
  // flistxattr gives -1 where the file system has no extended attributes.
  if (followed && regular && info.st_nlink == 1 && ::flistxattr(fd, nullptr, 0) <= 0 &&
      WriteAtomically(name, path, &info, content)) {
    return;
  }
  WriteInPlace(name, fd, regular, content);
}

std::optional<WriteFault> SetWriteFault(std::optional<WriteFault> fault) {
  return std::exchange(writeFault, fault);
}

}  // namespace vantrel
