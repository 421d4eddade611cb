#include "file_writer.h"

#include <fcntl.h>
#include <linux/magic.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/statfs.h>
#include <sys/xattr.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <new>
#include <utility>

namespace vantrel {
namespace {

std::optional<WriteFault> writeFault;

// The kernel's own limit on links followed in one path.
constexpr int kMaxLinksFollowed = 40;

[[noreturn]] void FailWith(const char* what, const std::string& name, const std::string& reason) {
  throw FileError(std::string("Cannot ") + what + " file " + name + ": " + reason);
}

[[noreturn]] void Fail(const char* what, const std::string& name, int error) {
  FailWith(what, name, std::strerror(error));
}

// Closes a descriptor when it goes out of scope.
class FileDescriptor {
 public:
  explicit FileDescriptor(int fd = -1) : fd_(fd) {}
  ~FileDescriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  FileDescriptor(FileDescriptor&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}
  FileDescriptor& operator=(FileDescriptor&& other) noexcept {
    std::swap(fd_, other.fd_);
    return *this;
  }

  int Get() const { return fd_; }

 private:
  int fd_;
};

size_t FaultAfterWriting() { return writeFault ? writeFault->bytesWritten : SIZE_MAX; }
size_t FaultAfterRestoring() { return writeFault ? writeFault->bytesRestored : SIZE_MAX; }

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

// Copies bytes [0, size) of `from` to the same places of `to`; false with
// errno set when that fails, or once `faultAfter` bytes are copied.
bool CopyStart(int from, int to, uint64_t size, size_t faultAfter) {
  char buffer[65536];
  for (uint64_t offset = 0; offset < size;) {
    if (offset >= faultAfter) {
      errno = writeFault->error;
      return false;
    }
    const size_t want = static_cast<size_t>(
        std::min<uint64_t>({sizeof buffer, size - offset, faultAfter - offset}));
    const ssize_t got = ::pread(from, buffer, want, static_cast<off_t>(offset));
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) {
      if (got == 0) errno = EIO;  // the copy is shorter than it was made
      return false;
    }
    for (ssize_t put = 0; put < got;) {
      const ssize_t n = ::pwrite(to, buffer + put, static_cast<size_t>(got - put),
                                 static_cast<off_t>(offset) + put);
      if (n < 0 && errno == EINTR) continue;
      if (n < 0) return false;
      put += n;
    }
    offset += static_cast<uint64_t>(got);
  }
  return true;
}

// What a save writes: a name in a folder that was opened once. Every later
// step works on that folder's descriptor, never on its name again, so that
// renaming a folder on the way, or putting a link in its place, cannot send
// the save anywhere else.
struct Target {
  FileDescriptor folder;  // opened with O_PATH
  std::string last;       // a name in it that is no link
  // The folder lies in /proc, as /dev/stdout, /dev/fd/N and /proc/self/fd/N
  // lead there: its entries stand for open descriptors, which only the
  // kernel can follow, and what they name may have no path at all (a pipe,
  // a deleted file). Such a file is opened through the kernel and written in
  // place.
  bool descriptor = false;
};

// The contents of the link `last` in `folder`, or nullopt when it is no link.
std::optional<std::string> LinkTarget(int folder, const std::string& last,
                                      const std::string& name) {
  char target[4096];
  const ssize_t n = ::readlinkat(folder, last.c_str(), target, sizeof target);
  if (n < 0) return std::nullopt;
  if (static_cast<size_t>(n) == sizeof target) Fail("create", name, ENAMETOOLONG);
  return std::string(target, static_cast<size_t>(n));
}

// The kernel's rule for links in a sticky folder that everybody may write,
// such as /tmp (fs.protected_symlinks): such a link is followed only for its
// owner or the folder's, so that another user cannot aim a link planted there
// at a file of yours. Following links itself, the save applies it too.
void CheckMayFollow(int folder, const std::string& last, const std::string& name) {
  struct stat folderInfo, linkInfo;
  if (::fstat(folder, &folderInfo) != 0) Fail("create", name, errno);
  const bool shared = (folderInfo.st_mode & S_ISVTX) && (folderInfo.st_mode & S_IWOTH);
  if (!shared) return;
  if (::fstatat(folder, last.c_str(), &linkInfo, AT_SYMLINK_NOFOLLOW) != 0) {
    Fail("create", name, errno);
  }
  if (linkInfo.st_uid == ::geteuid() || linkInfo.st_uid == folderInfo.st_uid) return;
  FailWith("create", name,
           "it leads through a link of another user in a sticky folder that everybody may "
           "write, which is not followed");
}

// Follows every link in the last part of `name`, through a chain too, each
// from the folder that holds it.
Target Locate(const std::string& name) {
  if (name.empty()) Fail("create", name, ENOENT);
  FileDescriptor base;  // the folder of the last link, for a relative target
  std::string path = name;
  for (int followed = 0;; ++followed) {
    const size_t slash = path.rfind('/');
    const std::string folderPart = slash == std::string::npos ? "." : path.substr(0, slash + 1);
    Target target;
    target.last = slash == std::string::npos ? path : path.substr(slash + 1);
    const int from = base.Get() >= 0 && path.front() != '/' ? base.Get() : AT_FDCWD;
    target.folder =
        FileDescriptor(::openat(from, folderPart.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC));
    if (target.folder.Get() < 0) Fail("create", name, errno);
    // A name that ends in '/' names a folder.
    if (target.last.empty()) Fail("write", name, EISDIR);
    struct statfs system;
    if (::fstatfs(target.folder.Get(), &system) == 0 && system.f_type == PROC_SUPER_MAGIC) {
      target.descriptor = true;
      return target;
    }
    std::optional<std::string> next = LinkTarget(target.folder.Get(), target.last, name);
    if (!next) return target;
    if (followed == kMaxLinksFollowed) Fail("create", name, ELOOP);
    CheckMayFollow(target.folder.Get(), target.last, name);
    if (next->empty()) Fail("create", name, ENOENT);
    base = std::move(target.folder);
    path = *next;
  }
}

// Whether `last` in `folder` still is the file `old` (or, without one, still
// nothing), as it was when the save began.
bool StillInPlace(int folder, const std::string& last, const struct stat* old) {
  struct stat now;
  if (::fstatat(folder, last.c_str(), &now, AT_SYMLINK_NOFOLLOW) != 0) {
    return !old && errno == ENOENT;
  }
  return old && now.st_dev == old->st_dev && now.st_ino == old->st_ino;
}

// The mode a new file gets: 0666 less the umask. umask can only be read by
// setting it, so it is set back at once.
mode_t NewFileMode() {
  const mode_t mask = ::umask(0);
  ::umask(mask);
  return 0666 & ~mask;
}

// A file in `folder` that only its owner may open, written first and given a
// name only once complete. It has no name at all until then where the file
// system allows (O_TMPFILE); elsewhere a short hidden one, removed unless
// moved.
class TemporaryFile {
 public:
  // Creates it with `mode` when unnamed, 0600 when named; Get() < 0 with
  // errno set when it cannot be created.
  TemporaryFile(int folder, mode_t mode) : folder_(folder), fd_(Create(mode)) {}
  ~TemporaryFile() {
    if (!name_.empty()) ::unlinkat(folder_, name_.c_str(), 0);
  }
  TemporaryFile(const TemporaryFile&) = delete;
  TemporaryFile& operator=(const TemporaryFile&) = delete;

  int Get() const { return fd_.Get(); }
  // Whether it was made with a name, and so with mode 0600.
  bool Named() const { return !name_.empty(); }

  // Puts the file in the place of `last` in one step; false with errno set.
  bool MoveTo(const std::string& last) {
    if (name_.empty() && !LinkUnder(NewHiddenName())) return false;
    if (::renameat(folder_, name_.c_str(), folder_, last.c_str()) != 0) return false;
    name_.clear();
    return true;
  }

 private:
  // A hidden name that is short whatever the target's name.
  static std::string NewHiddenName() {
    static unsigned counter = 0;
    timespec now{};
    ::clock_gettime(CLOCK_REALTIME, &now);
    unsigned long mix = static_cast<unsigned long>(now.tv_nsec) ^
                        (static_cast<unsigned long>(::getpid()) << 20) ^ ++counter * 2654435761u;
    std::string name = ".vt";
    for (int i = 0; i < 8; ++i, mix >>= 4) name += "0123456789abcdef"[mix & 15];
    return name;
  }

  int Create(mode_t mode) {
    int fd = ::openat(folder_, ".", O_TMPFILE | O_WRONLY | O_CLOEXEC, mode);
    // File systems without unnamed files report one of these.
    if (fd >= 0 || (errno != EOPNOTSUPP && errno != EISDIR)) return fd;
    for (;;) {
      std::string name = NewHiddenName();
      fd = ::openat(folder_, name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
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
      if (::linkat(AT_FDCWD, self.c_str(), folder_, name.c_str(), AT_SYMLINK_FOLLOW) == 0 ||
          (errno == ENOENT && ::linkat(fd_.Get(), "", folder_, name.c_str(), AT_EMPTY_PATH) == 0)) {
        name_ = name;
        return true;
      }
      if (errno != EEXIST) return false;
      name = NewHiddenName();
    }
  }

  int folder_;
  std::string name_;  // "" while unnamed or once moved
  FileDescriptor fd_;
};

// Flushes the folder entry of a rename. Failing here changes nothing that a
// reader could see, so errors are ignored.
void SyncFolder(int folder) {
  FileDescriptor fd(::openat(folder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (fd.Get() >= 0) ::fsync(fd.Get());
}

// Drops the ACL that a default ACL of the folder gave the new file; false
// when the file still has extended attributes that the old file lacked.
bool DropInheritedAttributes(int fd) {
  if (::fremovexattr(fd, "system.posix_acl_access") != 0 && errno != ENODATA &&
      errno != EOPNOTSUPP) {
    return false;
  }
  return ::flistxattr(fd, nullptr, 0) <= 0;
}

// Writes `content` to a new temporary file in the target's folder and moves
// it to the target's name. For an existing file (`old` set, a regular file
// with one link and no extended attributes) the new file takes its owner,
// group, mode and lack of an ACL; when it cannot, nothing is changed and the
// result is false.
bool WriteAtomically(const std::string& name, const Target& target, const struct stat* old,
                     std::string_view content) {
  const int folder = target.folder.Get();
  TemporaryFile temp(folder, old ? 0600 : 0666);
  if (temp.Get() < 0) {
    if (old) return false;
    Fail("create", name, errno);
  }
  if (old && !DropInheritedAttributes(temp.Get())) return false;
  if (WriteAll(temp.Get(), content, FaultAfterWriting()) < content.size()) {
    Fail("write", name, errno);
  }
  // Owner and mode once the content is written: a write and a change of
  // owner clear the set-user-ID and set-group-ID bits. The kernel may also
  // drop set-group-ID silently, so the result is checked.
  if (old) {
    struct stat now;
    if (::fchown(temp.Get(), old->st_uid, old->st_gid) != 0 ||
        ::fchmod(temp.Get(), old->st_mode & 07777) != 0 || ::fstat(temp.Get(), &now) != 0 ||
        now.st_uid != old->st_uid || now.st_gid != old->st_gid || now.st_mode != old->st_mode) {
      return false;
    }
  } else if (temp.Named() && ::fchmod(temp.Get(), NewFileMode()) != 0) {
    Fail("write", name, errno);
  }
  if (::fsync(temp.Get()) != 0) Fail("write", name, errno);
  if (!StillInPlace(folder, target.last, old)) {
    FailWith("write", name, "another file took its place during the save");
  }
  if (!temp.MoveTo(target.last)) Fail("write", name, errno);
  SyncFolder(folder);
  return true;
}

// An unnamed file that only this process can reach: in `folder` where it
// may be written, else in the temporary folder. Get() < 0 with errno set
// when there is none.
FileDescriptor PrivateScratchFile(int folder) {
  FileDescriptor fd(::openat(folder, ".", O_TMPFILE | O_RDWR | O_CLOEXEC, 0600));
  if (fd.Get() >= 0) return fd;
  const char* tmp = std::getenv("TMPDIR");
  const std::string dir = tmp && *tmp ? tmp : "/tmp";
  fd = FileDescriptor(::open(dir.c_str(), O_TMPFILE | O_RDWR | O_CLOEXEC, 0600));
  if (fd.Get() >= 0 || (errno != EOPNOTSUPP && errno != EISDIR)) return fd;
  std::string pattern = dir + "/.vtXXXXXX";
  fd = FileDescriptor(::mkostemp(pattern.data(), O_CLOEXEC));
  if (fd.Get() >= 0) ::unlink(pattern.c_str());
  return fd;
}

// Writes `content` over the open file `fd` from its start. For a regular
// file the part of the old content that the write covers is first copied to
// a scratch file, and put back from there when the write fails.
void WriteInPlace(const std::string& name, const Target& target, int fd, const struct stat& info,
                  std::string_view content) {
  if (!S_ISREG(info.st_mode)) {
    if (WriteAll(fd, content, FaultAfterWriting()) < content.size()) Fail("write", name, errno);
    return;
  }
  const uint64_t oldSize = static_cast<uint64_t>(info.st_size);
  // A write cannot reach past the file-size limit (ulimit -f), nor can the
  // copy: it needs only the bytes below that limit.
  rlimit sizeLimit{RLIM_INFINITY, RLIM_INFINITY};
  ::getrlimit(RLIMIT_FSIZE, &sizeLimit);
  const uint64_t covered = std::min<uint64_t>(
      {oldSize, content.size(),
       sizeLimit.rlim_cur == RLIM_INFINITY ? UINT64_MAX : uint64_t{sizeLimit.rlim_cur}});
  // A file open for writing only cannot be read, so its old content cannot
  // be kept.
  const bool readable = (::fcntl(fd, F_GETFL) & O_ACCMODE) == O_RDWR;
  FileDescriptor saved;
  if (readable && covered > 0) {
    saved = PrivateScratchFile(target.folder.Get());
    if (saved.Get() < 0 || !CopyStart(fd, saved.Get(), covered, SIZE_MAX)) {
      FailWith("write", name,
               std::string(std::strerror(errno)) +
                   " (no copy of the old content could be made; nothing was written)");
    }
  }
  // The tail past the new content is cut last, once the new content is on
  // disk: up to then every failure can be undone from the copy.
  const size_t written = WriteAll(fd, content, FaultAfterWriting());
  const bool complete = written == content.size();
  bool tailCut = false;
  if (complete && ::fsync(fd) == 0) {
    if (::ftruncate(fd, static_cast<off_t>(content.size())) == 0) {
      if (::fsync(fd) == 0) return;
      tailCut = oldSize > content.size();  // and the tail was not copied
    }
  }
  const int error = errno;
  // A write that stopped short changed only the bytes before that point.
  const uint64_t changed = complete ? covered : std::min<uint64_t>(covered, written);
  const bool restored =
      readable && !tailCut &&
      (changed == 0 || CopyStart(saved.Get(), fd, changed, FaultAfterRestoring())) &&
      ::ftruncate(fd, static_cast<off_t>(oldSize)) == 0 && ::fsync(fd) == 0;
  FailWith(
      "write", name,
      std::string(std::strerror(error)) + (restored ? " (the old content was restored)"
                                                    : " (the old content could not be restored)"));
}

void Replace(const std::string& name, std::string_view content) {
  const Target target = Locate(name);
  const int folder = target.folder.Get();
  const char* last = target.last.c_str();
  // Outside /proc the last part is no link, and must not turn into one.
  const int noFollow = target.descriptor ? 0 : O_NOFOLLOW;
  struct stat info;
  if (::fstatat(folder, last, &info, target.descriptor ? 0 : AT_SYMLINK_NOFOLLOW) != 0) {
    if (errno != ENOENT || target.descriptor) Fail("create", name, errno);
    WriteAtomically(name, target, nullptr, content);
    return;
  }
  // Opening is the permission check, as for any other program. A regular file
  // is also opened for reading where allowed, to keep its old content.
  int fd = S_ISREG(info.st_mode) ? ::openat(folder, last, O_RDWR | O_CLOEXEC | noFollow) : -1;
  if (fd < 0) fd = ::openat(folder, last, O_WRONLY | O_CLOEXEC | noFollow);
  // A folder in the file's place is a write that cannot be done, not a refusal.
  if (fd < 0) Fail(errno == EISDIR ? "write" : "create", name, errno);
  FileDescriptor file(fd);
  if (::fstat(fd, &info) != 0) Fail("write", name, errno);

  // flistxattr gives -1 where the file system has no extended attributes.
  if (!target.descriptor && S_ISREG(info.st_mode) && info.st_nlink == 1 &&
      ::flistxattr(fd, nullptr, 0) <= 0 && WriteAtomically(name, target, &info, content)) {
    return;
  }
  WriteInPlace(name, target, fd, info, content);
}

}  // namespace

void ReplaceFile(const std::string& name, std::string_view content) {
  // By default a write past the file-size limit (ulimit -f) kills the process
  // with SIGXFSZ, half-way through a file. Ignored, the write fails with EFBIG
  // and is undone and reported like a full disk.
  ::signal(SIGXFSZ, SIG_IGN);
  try {
    Replace(name, content);
  } catch (const std::bad_alloc&) {
    FailWith("write", name, "not enough memory");
  }
}

std::optional<WriteFault> SetWriteFault(std::optional<WriteFault> fault) {
  return std::exchange(writeFault, fault);
}

}  // namespace vantrel
