/*
 * Answers questions about paths: where the running executable lies, whether a name is an existing
 * non-folder, and which extension it has; only the first reports failure by throwing.
 */
#include "file_util.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <vector>

namespace vantrel {
namespace {

std::string Reason(int error) { return std::strerror(error); }

[[noreturn]] void Fail(const char* what, const std::string& name, int error) {
  throw FileError(std::string("Cannot ") + what + " file " + name + ": " + Reason(error));
}

}  // namespace

std::string ProgramDirectory() {
  std::vector<char> buffer(4096);
  for (;;) {
    ssize_t n = ::readlink("/proc/self/exe", buffer.data(), buffer.size());
    if (n < 0) Fail("read link", "/proc/self/exe", errno);
    // readlink cuts a long path without an error, so a result that fills the buffer may be
    // incomplete and is read again with twice the room.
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
  // In "/a.d/file" the last dot belongs to a folder, so there is no extension.
  if (dot == std::string::npos || name.find('/', dot) != std::string::npos) return "";
  return name.substr(dot);
}

}  // namespace vantrel
