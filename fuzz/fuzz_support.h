#pragma once

// What the fuzz targets share: a scratch folder for the files they make, and a
// check that turns a broken property into a crash that libFuzzer records.

#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#define FUZZ_CHECK(condition)                                                            \
  do {                                                                                   \
    if (!(condition)) {                                                                  \
      std::fprintf(stderr, "%s:%d: check failed: %s\n", __FILE__, __LINE__, #condition); \
      std::abort();                                                                      \
    }                                                                                    \
  } while (false)

namespace vantrel::fuzz {

// Where scratch folders go. libFuzzer ends a run without static destructors,
// so scripts/fuzz.sh names a folder of its own in VANTREL_FUZZ_TMP and removes
// it afterwards. Else /dev/shm where that exists: every input writes and reads
// files, and memory is faster than a disk.
inline std::filesystem::path ScratchBase() {
  if (const char* named = std::getenv("VANTREL_FUZZ_TMP")) return named;
  if (std::filesystem::exists("/dev/shm")) return "/dev/shm";
  return std::filesystem::temp_directory_path();
}

// A fresh folder for this process, ending in '/', removed when the process
// exits through its static destructors.
class ScratchFolder {
 public:
  ScratchFolder() {
    std::string pattern = (ScratchBase() / "vantrel-fuzz-XXXXXX").string();
    if (!mkdtemp(pattern.data())) {
      std::perror("mkdtemp");
      std::abort();
    }
    dir_ = pattern + "/";
  }
  ~ScratchFolder() { std::filesystem::remove_all(dir_); }
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;

  const std::string& Dir() const { return dir_; }

 private:
  std::string dir_;
};

inline const std::string& ScratchDir() {
  static const ScratchFolder folder;
  return folder.Dir();
}

inline std::string ScratchPath(const std::string& name) { return ScratchDir() + name; }

// Writes `bytes` to `path` with plain system calls, apart from the code
// under test (and without the buffers of a file stream, which cost more
// than the inputs).
inline void WriteBytes(const std::string& path, std::string_view bytes) {
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  FUZZ_CHECK(fd >= 0);
  for (size_t done = 0; done < bytes.size();) {
    const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    FUZZ_CHECK(n > 0);
    done += static_cast<size_t>(n);
  }
  FUZZ_CHECK(::close(fd) == 0);
}

inline std::string ReadBytes(const std::string& path) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  FUZZ_CHECK(fd >= 0);
  std::string bytes;
  char buffer[4096];
  for (ssize_t n; (n = ::read(fd, buffer, sizeof buffer)) != 0;) {
    FUZZ_CHECK(n > 0);
    bytes.append(buffer, static_cast<size_t>(n));
  }
  ::close(fd);
  return bytes;
}

// Removes `path` if it exists, so that a save does not ask to overwrite it.
inline void Remove(const std::string& path) { std::filesystem::remove(path); }

// The lines of `text`, each ended by CR LF; a last line without one counts too.
inline std::vector<std::string> CrLfLines(std::string_view text) {
  std::vector<std::string> lines;
  while (!text.empty()) {
    size_t end = text.find("\r\n");
    lines.emplace_back(text.substr(0, end));
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 2);
  }
  return lines;
}

}  // namespace vantrel::fuzz
