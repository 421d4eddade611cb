#include "file_writer.h"

#include <fcntl.h>
#include <grp.h>
#include <gtest/gtest.h>
#include <sys/inotify.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
#include <string>
#include <thread>

#include "dic.h"
#include "temp_dir.h"

namespace vantrel {
namespace {

constexpr uid_t kRoot = 0;
constexpr uid_t kNobody = 65534;   // and its group, nogroup
constexpr uid_t kStranger = 1234;  // an owner and group nobody here runs as

const std::string kOld = "old content\n";
const std::string kNew = "the new content, longer than the old\n";

void Chown(const std::string& path, uid_t owner) {
  ASSERT_EQ(lchown(path.c_str(), owner, owner), 0) << path << ": " << std::strerror(errno);
}

void Chmod(const std::string& path, mode_t mode) {
  ASSERT_EQ(chmod(path.c_str(), mode), 0) << path << ": " << std::strerror(errno);
}

// Makes the calling process `user`, with that user's group alone.
bool BecomeUser(uid_t user) {
  return setgroups(0, nullptr) == 0 && setresgid(user, user, user) == 0 &&
         setresuid(user, user, user) == 0;
}

// Gives the folder `dir` a default ACL that lets user kStranger read and
// write what is made in it, in the kernel's binary form of an ACL; false
// where the file system keeps no ACLs.
bool SetDefaultAcl(const std::string& dir) {
  struct Entry {
    uint16_t tag, perm;
    uint32_t id;
  };
  constexpr uint32_t kNoId = UINT32_MAX;
  const struct {
    uint32_t version = 2;
    Entry entries[5] = {{0x01, 6, kNoId},      // the owner
                        {0x02, 6, kStranger},  // one other user
                        {0x04, 4, kNoId},      // the group
                        {0x10, 6, kNoId},      // the mask
                        {0x20, 4, kNoId}};     // everybody else
  } acl;
  return setxattr(dir.c_str(), "system.posix_acl_default", &acl, sizeof acl, 0) == 0;
}

// Runs ReplaceFile(name, kNew) in a child process as `user`, under a
// file-size limit of `sizeLimit` bytes, and returns its error message ("" when
// it succeeded). A child keeps the user and the limit away from this process.
std::string ReplaceInChild(const std::string& name, uid_t user, rlim_t sizeLimit) {
  int pipeFds[2];
  if (pipe(pipeFds) != 0) return "pipe failed";
  pid_t child = fork();
  if (child == 0) {
    close(pipeFds[0]);
    std::string message;
    rlimit limit{sizeLimit, sizeLimit};
    if (sizeLimit != RLIM_INFINITY && setrlimit(RLIMIT_FSIZE, &limit) != 0) {
      message = "setrlimit failed";
    } else if (user != kRoot && !BecomeUser(user)) {
      message = "cannot switch user";
    } else {
      try {
        ReplaceFile(name, kNew);
      } catch (const FileError& error) {
        message = error.what();
      }
    }
    (void)!write(pipeFds[1], message.data(), message.size());
    _exit(0);
  }
  close(pipeFds[1]);
  std::string message;
  char buffer[4096];
  for (ssize_t n; (n = read(pipeFds[0], buffer, sizeof buffer)) > 0;) message.append(buffer, n);
  close(pipeFds[0]);
  int status = 0;
  waitpid(child, &status, 0);
  if (!WIFEXITED(status)) return "child died with signal " + std::to_string(WTERMSIG(status));
  return message;
}

// Reads a FIFO to its end on its own thread, as a reader at its other end.
class FifoReader {
 public:
  explicit FifoReader(const std::string& path)
      : thread_([this, path] {
          int fd = open(path.c_str(), O_RDONLY);
          for (ssize_t n; fd >= 0 && (n = read(fd, buffer_, sizeof buffer_)) > 0;) {
            received_.append(buffer_, n);
          }
          if (fd >= 0) close(fd);
        }) {}
  std::string Received() {
    thread_.join();
    return received_;
  }

 private:
  char buffer_[4096];
  std::string received_;
  std::thread thread_;
};

enum class Inode { kAny, kKept };

TEST(FileWriterTest, EachKindOfTargetIsWrittenAsThePlatformWould) {
  const std::string longName(250, 'n');
  const struct {
    const char* what;
    // Makes the folder's files; the written name is "target" unless `name` says.
    std::function<void(const TempDir&)> prepare;
    std::string name = "target";
    std::string file = "target";  // the file that holds the content afterwards
    bool link = false;            // the written name stays a symbolic link
    uid_t user = kRoot;
    rlim_t sizeLimit = RLIM_INFINITY;
    std::string error = "";  // "@" stands for the written name's full path
    // The file afterwards:
    mode_t type = S_IFREG;
    mode_t mode = 0644;
    uid_t owner = kRoot;
    Inode inode = Inode::kAny;
    std::string content = kNew;
    std::set<std::string> names = {"target"};
  } cases[] = {
      {.what = "a new file takes the mode a new file gets", .prepare = [](const TempDir&) {}},
      {.what = "a file keeps its mode",
       .prepare = [](const TempDir& t) { Chmod(t.Write("target", kOld), 0640); },
       .mode = 0640},
      {.what = "a link stays a link and its file gets the content",
       .prepare =
           [](const TempDir& t) {
             t.Write("file", kOld);
             std::filesystem::create_symlink("file", t.Path("target"));
           },
       .file = "file",
       .link = true,
       .names = {"target", "file"}},
      {.what = "a dangling link creates the file it names",
       .prepare =
           [](const TempDir& t) { std::filesystem::create_symlink("file", t.Path("target")); },
       .file = "file",
       .link = true,
       .names = {"target", "file"}},
      {.what = "a chain of links, one relative to a subfolder, leads to the file",
       .prepare =
           [](const TempDir& t) {
             std::filesystem::create_directory(t.Path("sub"));
             t.Write("file", kOld);
             std::filesystem::create_symlink("../file", t.Path("sub/link"));
             std::filesystem::create_symlink("sub/link", t.Path("target"));
           },
       .file = "file",
       .link = true,
       .names = {"target", "sub", "file"}},
      {.what = "a read-only file is written by root, as the shell would",
       .prepare = [](const TempDir& t) { Chmod(t.Write("target", kOld), 0444); },
       .mode = 0444},
      {.what = "a read-only file is refused to its owner",
       .prepare =
           [](const TempDir& t) {
             Chmod(t.Write("target", kOld), 0444);
             Chown(t.Path("target"), kNobody);
           },
       .user = kNobody,
       .error = "Cannot create file @: Permission denied",
       .mode = 0444,
       .owner = kNobody,
       .inode = Inode::kKept,
       .content = kOld},
      {.what = "a set-user-ID file of another owner keeps owner, group and mode",
       .prepare =
           [](const TempDir& t) {
             t.Write("target", kOld);
             Chown(t.Path("target"), kStranger);
             Chmod(t.Path("target"), 04755);
           },
       .mode = 04755,
       .owner = kStranger},
      {.what = "its owner's set-user-ID file keeps the bit",
       .prepare =
           [](const TempDir& t) {
             t.Write("target", kOld);
             Chown(t.Path("target"), kNobody);
             Chmod(t.Path("target"), 04755);
             Chmod(t.Dir(), 0777);
           },
       .user = kNobody,
       .mode = 04755,
       .owner = kNobody},
      {.what = "its owner's set-group-ID file keeps the bit",
       .prepare =
           [](const TempDir& t) {
             t.Write("target", kOld);
             Chown(t.Path("target"), kNobody);
             Chmod(t.Path("target"), 02755);
             Chmod(t.Dir(), 0777);
           },
       .user = kNobody,
       .mode = 02755,
       .owner = kNobody},
      {.what = "another user's link in a sticky folder that all may write is not followed",
       .prepare =
           [](const TempDir& t) {
             t.Write("file", kOld);
             std::filesystem::create_symlink("file", t.Path("target"));
             Chown(t.Path("target"), kNobody);
             Chmod(t.Dir(), 01777);
           },
       .file = "file",
       .link = true,
       .error = "Cannot create file @: it leads through a link of another user in a sticky "
                "folder that everybody may write, which is not followed",
       .inode = Inode::kKept,
       .content = kOld,
       .names = {"target", "file"}},
      {.what = "the folder owner's link in a sticky folder is followed",
       .prepare =
           [](const TempDir& t) {
             t.Write("file", kOld);
             Chmod(t.Path("file"), 0666);
             std::filesystem::create_symlink("file", t.Path("target"));
             Chmod(t.Dir(), 01777);
           },
       .file = "file",
       .link = true,
       .user = kNobody,
       .mode = 0666,
       .inode = Inode::kKept,
       .names = {"target", "file"}},
      {.what = "a file whose owner cannot be kept is written in place",
       .prepare =
           [](const TempDir& t) {
             t.Write("target", kOld);
             Chown(t.Path("target"), kStranger);
             Chmod(t.Path("target"), 0666);
             Chmod(t.Dir(), 0777);  // so that only the owner stops a replace
           },
       .user = kNobody,
       .mode = 0666,
       .owner = kStranger,
       .inode = Inode::kKept},
      {.what = "a hard-linked file is written in place, so both names see it",
       .prepare =
           [](const TempDir& t) {
             t.Write("target", kOld);
             std::filesystem::create_hard_link(t.Path("target"), t.Path("other"));
           },
       .file = "other",
       .inode = Inode::kKept,
       .names = {"target", "other"}},
      {.what = "a file in a folder that cannot be written is written in place",
       .prepare =
           [](const TempDir& t) {
             Chmod(t.Write("target", kOld), 0666);
             Chmod(t.Dir(), 0555);
           },
       .user = kNobody,
       .mode = 0666,
       .inode = Inode::kKept},
      {.what = "a new file in a folder that cannot be written is refused",
       .prepare = [](const TempDir& t) { Chmod(t.Dir(), 0555); },
       .user = kNobody,
       .error = "Cannot create file @: Permission denied",
       .type = 0,
       .names = {}},
      {.what = "a new file with a 250-byte name",
       .prepare = [](const TempDir&) {},
       .name = longName,
       .file = longName,
       .names = {longName}},
      {.what = "a file with a 250-byte name",
       .prepare = [&](const TempDir& t) { t.Write(longName, kOld); },
       .name = longName,
       .file = longName,
       .names = {longName}},
      {.what = "a size limit keeps the old file",
       .prepare = [](const TempDir& t) { t.Write("target", kOld); },
       .sizeLimit = 16,
       .error = "Cannot write file @: File too large",
       .content = kOld},
      {.what = "a size limit on an in-place write puts the old content back",
       .prepare =
           [](const TempDir& t) {
             t.Write("target", kOld);
             std::filesystem::create_hard_link(t.Path("target"), t.Path("other"));
           },
       .sizeLimit = 16,
       .error = "Cannot write file @: File too large (the old content was restored)",
       .inode = Inode::kKept,
       .content = kOld,
       .names = {"target", "other"}},
  };
  umask(022);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    TempDir temp;
    Chmod(temp.Dir(), 0755);  // so that nobody may enter it
    c.prepare(temp);
    struct stat before {};
    const bool existed = stat(temp.Path(c.file).c_str(), &before) == 0;

    std::string error = c.error;
    if (!error.empty()) error.replace(error.find('@'), 1, temp.Path(c.name));
    EXPECT_EQ(ReplaceInChild(temp.Path(c.name), c.user, c.sizeLimit), error);

    Chmod(temp.Dir(), 0755);
    EXPECT_EQ(temp.Names(), c.names);
    EXPECT_EQ(std::filesystem::is_symlink(temp.Path(c.name)), c.link);
    struct stat after {};
    if (c.type == 0) {
      EXPECT_NE(stat(temp.Path(c.file).c_str(), &after), 0);
      continue;
    }
    ASSERT_EQ(stat(temp.Path(c.file).c_str(), &after), 0);
    EXPECT_EQ(after.st_mode & S_IFMT, c.type);
    EXPECT_EQ(after.st_mode & 07777, c.mode);
    EXPECT_EQ(after.st_uid, c.owner);
    EXPECT_EQ(after.st_gid, c.owner);
    if (c.inode == Inode::kKept) {
      ASSERT_TRUE(existed);
      EXPECT_EQ(after.st_ino, before.st_ino);
    }
    EXPECT_EQ(temp.Read(c.file), c.content);
  }
}

// Files that are no regular files are opened and written, never replaced.
TEST(FileWriterTest, ADeviceOrAFifoIsWrittenToAndStaysWhatItIs) {
  TempDir temp;
  const std::string fifo = temp.Path("fifo");
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  struct stat before {};
  ASSERT_EQ(stat(fifo.c_str(), &before), 0);
  FifoReader reader(fifo);
  ReplaceFile(fifo, kNew);
  EXPECT_EQ(reader.Received(), kNew);
  struct stat after {};
  ASSERT_EQ(lstat(fifo.c_str(), &after), 0);
  EXPECT_TRUE(S_ISFIFO(after.st_mode));
  EXPECT_EQ(after.st_ino, before.st_ino);

  // A link to an open descriptor, as /dev/stdout is, writes to what it stands
  // for even where that has no name.
  int pipeFds[2];
  ASSERT_EQ(pipe(pipeFds), 0);
  const std::string link = temp.Path("stdout");
  std::filesystem::create_symlink("/proc/self/fd/" + std::to_string(pipeFds[1]), link);
  ReplaceFile(link, kNew);
  close(pipeFds[1]);
  std::string piped(kNew.size() + 1, '\0');
  piped.resize(
      static_cast<size_t>(std::max<ssize_t>(0, read(pipeFds[0], piped.data(), piped.size()))));
  close(pipeFds[0]);
  EXPECT_EQ(piped, kNew);
  EXPECT_TRUE(std::filesystem::is_symlink(link));
  std::filesystem::remove(link);

  // The null device, made here where the system allows it.
  const std::string device = temp.Path("null");
  if (mknod(device.c_str(), S_IFCHR | 0666, makedev(1, 3)) != 0) {
    EXPECT_EQ(temp.Names(), std::set<std::string>{"fifo"});
    GTEST_SKIP() << "mknod: " << std::strerror(errno);
  }
  ReplaceFile(device, kNew);
  ASSERT_EQ(lstat(device.c_str(), &after), 0);
  EXPECT_TRUE(S_ISCHR(after.st_mode));
  EXPECT_EQ(after.st_rdev, makedev(1, 3));
  EXPECT_EQ(temp.Names(), (std::set<std::string>{"fifo", "null"}));
}

// An in-place write that fails half-way puts the old bytes back, and says so;
// when even that fails, the message says that too.
TEST(FileWriterTest, AFailedInPlaceWriteReportsWhetherTheOldContentWasRestored) {
  const struct {
    WriteFault fault;
    const char* outcome;
    bool restored;
  } cases[] = {
      {{5, EIO}, "(the old content was restored)", true},
      {{5, ENOSPC, 2}, "(the old content could not be restored)", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.outcome);
    TempDir temp;
    const std::string name = temp.Write("target", kOld);
    std::filesystem::create_hard_link(name, temp.Path("other"));
    SetWriteFault(c.fault);
    try {
      ReplaceFile(name, kNew);
      ADD_FAILURE() << "no error";
    } catch (const FileError& error) {
      EXPECT_EQ(std::string(error.what()), "Cannot write file " + name + ": " +
                                               std::strerror(c.fault.error) + " " + c.outcome);
    }
    SetWriteFault(std::nullopt);
    EXPECT_EQ(temp.Read("target") == kOld, c.restored) << temp.Read("target");
    EXPECT_EQ(temp.Names(), (std::set<std::string>{"target", "other"}));
  }
}

// Atomic writes fail before the old file is touched.
TEST(FileWriterTest, FailedReplaceLeavesTheOldFileAndNoTemporary) {
  const struct {
    size_t bytesWritten;
    int error;
    const char* reason;
  } faults[] = {
      {0, ENOSPC, "No space left on device"},
      {4, EIO, "Input/output error"},
  };
  for (const auto& fault : faults) {
    TempDir temp;
    std::string name = temp.Write("Full.Dic", "old content");
    SetWriteFault(WriteFault{fault.bytesWritten, fault.error});
    try {
      ReplaceFile(name, "new content that does not fit");
      ADD_FAILURE() << "no error";
    } catch (const FileError& error) {
      EXPECT_EQ(std::string(error.what()), "Cannot write file " + name + ": " + fault.reason);
    }
    SetWriteFault(std::nullopt);
    EXPECT_EQ(temp.Read("Full.Dic"), "old content");
    EXPECT_EQ(temp.Names(), std::set<std::string>{"Full.Dic"});
  }
}

TEST(FileWriterTest, ReplaceFileInAMissingFolderFails) {
  TempDir temp;
  EXPECT_THROW(ReplaceFile(temp.Path("no/such/folder/x.dic"), "x"), FileError);
}

// A default ACL of the folder would give the file that replaces another an
// ACL of its own; the saved file keeps what it had.
TEST(FileWriterTest, AFolderWithADefaultAclAddsNoAclToAReplacedFile) {
  TempDir temp;
  const std::string name = temp.Write("target", kOld);
  Chmod(name, 0640);
  if (!SetDefaultAcl(temp.Dir())) GTEST_SKIP() << "no ACLs here: " << std::strerror(errno);
  ReplaceFile(name, kNew);
  EXPECT_EQ(temp.Read("target"), kNew);
  EXPECT_LT(listxattr(name.c_str(), nullptr, 0), 1) << "the saved file has an ACL";
  struct stat info {};
  ASSERT_EQ(stat(name.c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 07777, 0640u);
}

// Names of open descriptors write to what the descriptor has open, as the
// shell's own redirection does, even where that has no name.
TEST(FileWriterTest, ADescriptorNameWritesTheFileTheDescriptorHasOpen) {
  TempDir temp;
  // A pipe.
  int pipeFds[2];
  ASSERT_EQ(pipe(pipeFds), 0);
  ReplaceFile("/dev/fd/" + std::to_string(pipeFds[1]), kNew);
  close(pipeFds[1]);
  std::string piped(kNew.size() + 1, '\0');
  piped.resize(
      static_cast<size_t>(std::max<ssize_t>(0, read(pipeFds[0], piped.data(), piped.size()))));
  close(pipeFds[0]);
  EXPECT_EQ(piped, kNew);

  const struct {
    const char* what;
    bool removed;
  } files[] = {{"a file", false}, {"a deleted file", true}};
  for (const auto& f : files) {
    SCOPED_TRACE(f.what);
    const std::string name = temp.Write("file", kOld);
    const int fd = open(name.c_str(), O_RDWR);
    ASSERT_GE(fd, 0);
    struct stat before {};
    struct stat after {};
    ASSERT_EQ(fstat(fd, &before), 0);
    if (f.removed) {
      ASSERT_EQ(unlink(name.c_str()), 0);
    }
    ReplaceFile("/proc/self/fd/" + std::to_string(fd), kNew);
    std::string seen(kNew.size() + 1, '\0');
    seen.resize(static_cast<size_t>(std::max<ssize_t>(0, pread(fd, seen.data(), seen.size(), 0))));
    EXPECT_EQ(seen, kNew);
    EXPECT_EQ(temp.Names(), f.removed ? std::set<std::string>{} : std::set<std::string>{"file"});
    if (!f.removed) {
      ASSERT_EQ(stat(name.c_str(), &after), 0);
      EXPECT_EQ(after.st_ino, before.st_ino);
    }
    close(fd);
  }
}

// Root saves a file in a folder that another user owns. The moment the save
// opens the file, that user moves the folder away and puts a link to another
// folder in its place. The save still goes to the file it opened, and the
// other folder's file of the same name stays as it was.
TEST(FileWriterTest, AFolderSwappedDuringASaveDoesNotSendItElsewhere) {
  if (geteuid() != kRoot) GTEST_SKIP() << "needs root, for another user to swap the folder";
  TempDir temp;
  Chmod(temp.Dir(), 0755);
  const std::string home = temp.Path("home"), folder = home + "/D";
  ASSERT_TRUE(std::filesystem::create_directories(folder));
  ASSERT_TRUE(std::filesystem::create_directory(temp.Path("etc")));
  Chown(home, kNobody);
  Chown(folder, kNobody);
  const std::string precious = temp.Write("etc/x.dic", "root's own file\n");
  const std::string name = temp.Write("home/D/x.dic", kOld);
  Chown(name, kNobody);
  // Large enough that the save takes a while after it opens the file.
  const std::string content(std::string(32 << 20, 'x') + "\n");

  int ready[2];
  ASSERT_EQ(pipe(ready), 0);
  const pid_t child = fork();
  if (child == 0) {
    close(ready[0]);
    const int watch = inotify_init();
    const bool watching =
        BecomeUser(kNobody) && watch >= 0 && inotify_add_watch(watch, name.c_str(), IN_OPEN) >= 0;
    (void)!write(ready[1], "r", 1);
    char event[sizeof(inotify_event) + 256];
    const bool swapped = watching && read(watch, event, sizeof event) > 0 &&
                         rename(folder.c_str(), (home + "/away").c_str()) == 0 &&
                         symlink("../etc", folder.c_str()) == 0;
    _exit(swapped ? 0 : 1);
  }
  close(ready[1]);
  char byte;
  ASSERT_EQ(read(ready[0], &byte, 1), 1);
  close(ready[0]);
  std::string error;
  try {
    ReplaceFile(name, content);
  } catch (const FileError& e) {
    error = e.what();
  }
  int status = 0;
  waitpid(child, &status, 0);
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the folder was not swapped";
  EXPECT_EQ(error, "");
  EXPECT_TRUE(temp.Read("etc/x.dic") == "root's own file\n") << "the other folder's file changed";
  EXPECT_TRUE(temp.Read("home/away/x.dic") == content) << "the moved folder's file was not saved";
  struct stat info {};
  ASSERT_EQ(stat(precious.c_str(), &info), 0);
  EXPECT_EQ(info.st_uid, kRoot);
}

// The peak resident memory of this process, in bytes.
size_t PeakResidentBytes() {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);) {
    if (line.starts_with("VmHWM:")) return std::stoul(line.substr(6)) * 1024;
  }
  return 0;
}

// An in-place save over a large file copies aside only the part that it
// overwrites, on disk: a small save over 1 GiB needs little memory.
TEST(FileWriterTest, AnInPlaceSaveKeepsTheOldContentOnDisk) {
  TempDir temp;
  const std::string name = temp.Write("target", kOld);
  std::filesystem::create_hard_link(name, temp.Path("other"));
  ASSERT_EQ(truncate(name.c_str(), off_t{1} << 30), 0);
  int grown[2];
  ASSERT_EQ(pipe(grown), 0);
  const pid_t child = fork();
  if (child == 0) {
    close(grown[0]);
    const size_t before = PeakResidentBytes();
    std::string message;
    try {
      ReplaceFile(name, kNew);
    } catch (const FileError& error) {
      message = error.what();
    }
    const size_t growth = PeakResidentBytes() - before;
    (void)!write(grown[1], &growth, sizeof growth);
    _exit(message.empty() ? 0 : 1);
  }
  close(grown[1]);
  size_t growth = SIZE_MAX;
  ASSERT_EQ(read(grown[0], &growth, sizeof growth), static_cast<ssize_t>(sizeof growth));
  close(grown[0]);
  int status = 0;
  waitpid(child, &status, 0);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  EXPECT_LT(growth, size_t{64} << 20);
  EXPECT_EQ(temp.Read("other"), kNew);
}

// A save that runs out of memory, for its buffer or in the writer, names
// the file as a read does.
TEST(FileWriterTest, RunningOutOfMemoryWhileSavingNamesTheFile) {
#if defined(__SANITIZE_ADDRESS__)
  GTEST_SKIP() << "AddressSanitizer reserves address space of its own";
#else
  TempDir temp;
  const std::string name = temp.Path("big.dic");
  int reported[2];
  ASSERT_EQ(pipe(reported), 0);
  const pid_t child = fork();
  if (child == 0) {
    close(reported[0]);
    TDic dic(false, temp.Dir());
    const std::string entry(1 << 20, 'a');
    for (int i = 0; i < 256; ++i) dic.Entries.Add(entry);
    // Room for what the process holds now, not for another copy of the entries.
    std::ifstream statm("/proc/self/statm");
    size_t pages = 0;
    statm >> pages;
    const rlim_t room = static_cast<rlim_t>(pages * sysconf(_SC_PAGESIZE)) + (64 << 20);
    rlimit limit{room, room};
    std::string message = "setrlimit failed";
    if (setrlimit(RLIMIT_AS, &limit) == 0) {
      try {
        dic.WriteDictionary(name);
        message = "no error";
      } catch (const FileError& error) {
        message = error.what();
      } catch (const std::exception& error) {
        message = std::string("another error: ") + error.what();
      }
    }
    (void)!write(reported[1], message.data(), message.size());
    _exit(0);
  }
  close(reported[1]);
  std::string message;
  char buffer[512];
  for (ssize_t n; (n = read(reported[0], buffer, sizeof buffer)) > 0;) message.append(buffer, n);
  close(reported[0]);
  waitpid(child, nullptr, 0);
  EXPECT_EQ(message, "Cannot write file " + name + ": not enough memory");
  EXPECT_FALSE(std::filesystem::exists(name));
#endif
}

}  // namespace
}  // namespace vantrel
