#include "mapped_file.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <sys/statfs.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <ctime>
#include <mutex>

#include "input_file.h"

namespace vantrel {
namespace {

// The filesystems whose files only this machine changes, and whose time
// stamps every change sets: ext2 to ext4, tmpfs, btrfs, XFS, F2FS and
// overlayfs (over one of them).
bool IsLocalFilesystem(int64_t type) {
  constexpr int64_t kLocal[] = {0xEF53, 0x01021994, 0x9123683E, 0x58465342, 0xF2F52010, 0x794C7630};
  for (const int64_t local : kLocal) {
    if (type == local) return true;
  }
  return false;
}

// Whether `stamp` lies a second or more before `now`.
bool SettledBefore(const timespec& stamp, const timespec& now) {
  return now.tv_sec - stamp.tv_sec > 1 ||
         (now.tv_sec - stamp.tv_sec == 1 && now.tv_nsec >= stamp.tv_nsec);
}

// The mappings the SIGBUS handler knows: the handler only reads them, with
// atomics, which a signal handler may.
struct Guard {
  std::atomic<bool> taken{false};
  std::atomic<uintptr_t> begin{0}, end{0};
  std::atomic<bool> lost{false};
};
constexpr int kGuards = 16;
std::array<Guard, kGuards> guards;
struct sigaction previousAction;

// A read of a page that a truncation took away raises SIGBUS: inside a
// known mapping, a page of zeros takes its place and the read goes on;
// anything else is handled as it was before this handler.
void OnBusError(int signal, siginfo_t* info, void* context) {
  const auto at = reinterpret_cast<uintptr_t>(info->si_addr);
  const auto page = static_cast<uintptr_t>(sysconf(_SC_PAGESIZE));
  for (Guard& guard : guards) {
    if (at >= guard.begin.load() && at < guard.end.load()) {
      void* zeros = reinterpret_cast<void*>(at & ~(page - 1));
      if (mmap(zeros, page, PROT_READ, MAP_FIXED | MAP_PRIVATE | MAP_ANONYMOUS, -1, 0) !=
          MAP_FAILED) {
        guard.lost = true;
        return;
      }
    }
  }
  if ((previousAction.sa_flags & SA_SIGINFO) != 0) {
    previousAction.sa_sigaction(signal, info, context);
  } else if (previousAction.sa_handler != SIG_IGN && previousAction.sa_handler != SIG_DFL) {
    previousAction.sa_handler(signal);
  } else if (previousAction.sa_handler == SIG_DFL || info->si_code > 0) {
    // Delivered once this handler returns, with the default effect: a fault
    // ends the process even where SIGBUS is ignored, as without this handler.
    ::signal(SIGBUS, SIG_DFL);
    raise(SIGBUS);
  }
}

bool InstallHandler() {
  static const bool installed = [] {
    struct sigaction action {};
    action.sa_sigaction = OnBusError;
    action.sa_flags = SA_SIGINFO;
    sigemptyset(&action.sa_mask);
    return sigaction(SIGBUS, &action, &previousAction) == 0;
  }();
  return installed;
}

int TakeGuard() {
  for (int i = 0; i < kGuards; ++i) {
    bool free = false;
    if (guards[i].taken.compare_exchange_strong(free, true)) return i;
  }
  return -1;
}

}  // namespace

std::unique_ptr<MappedFile> MappedFile::Map(const InputFile& file) {
  if (!file.Regular() || file.Delivered() != 0) return nullptr;
  const int fd = file.Descriptor();
  struct stat info;
  struct statfs filesystem;
  timespec now;
  if (fstat(fd, &info) != 0 || fstatfs(fd, &filesystem) != 0 ||
      clock_gettime(CLOCK_REALTIME, &now) != 0) {
    return nullptr;
  }
  if (info.st_size <= 0 || static_cast<uint64_t>(info.st_size) > UINT32_MAX ||
      !IsLocalFilesystem(filesystem.f_type) || !SettledBefore(info.st_mtim, now) ||
      !SettledBefore(info.st_ctim, now) || !InstallHandler()) {
    return nullptr;
  }
  std::unique_ptr<MappedFile> mapped(new MappedFile);
  mapped->slot_ = TakeGuard();
  if (mapped->slot_ < 0) return nullptr;
  mapped->fd_ = fcntl(fd, F_DUPFD_CLOEXEC, 0);
  if (mapped->fd_ < 0) return nullptr;
  mapped->identity_ = {static_cast<uint64_t>(info.st_dev),
                       static_cast<uint64_t>(info.st_ino),
                       static_cast<uint64_t>(info.st_size),
                       {info.st_mtim.tv_sec, info.st_mtim.tv_nsec},
                       {info.st_ctim.tv_sec, info.st_ctim.tv_nsec}};
  const auto size = static_cast<size_t>(info.st_size);
  void* data = mmap(nullptr, size, PROT_READ, MAP_PRIVATE, mapped->fd_, 0);
  if (data == MAP_FAILED) return nullptr;
  mapped->data_ = static_cast<const char*>(data);
  mapped->size_ = size;
  Guard& guard = guards[static_cast<size_t>(mapped->slot_)];
  guard.lost = false;
  guard.begin = reinterpret_cast<uintptr_t>(data);
  guard.end = reinterpret_cast<uintptr_t>(data) + size;
  return mapped;
}

MappedFile::~MappedFile() {
  if (slot_ >= 0) {
    Guard& guard = guards[static_cast<size_t>(slot_)];
    guard.end = 0;
    guard.begin = 0;
  }
  if (data_ != nullptr) munmap(const_cast<char*>(data_), size_);
  if (fd_ >= 0) close(fd_);
  if (slot_ >= 0) guards[static_cast<size_t>(slot_)].taken = false;
}

bool MappedFile::Unchanged() const {
  if (guards[static_cast<size_t>(slot_)].lost) return false;
  struct stat info;
  if (fstat(fd_, &info) != 0) return false;
  const Identity now{static_cast<uint64_t>(info.st_dev),
                     static_cast<uint64_t>(info.st_ino),
                     static_cast<uint64_t>(info.st_size),
                     {info.st_mtim.tv_sec, info.st_mtim.tv_nsec},
                     {info.st_ctim.tv_sec, info.st_ctim.tv_nsec}};
  return now == identity_;
}

}  // namespace vantrel
