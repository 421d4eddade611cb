#pragma once

#include <cerrno>
#include <cstddef>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace vantrel {

// A file-system failure: the message names the file and the system's reason,
// for example "Cannot open file /x/Full.Dic: Permission denied".
class FileError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// A question that could not be asked (see CurrentPrompts); the message is the
// question's text.
class PromptRefused : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The folder of the running executable, ending in '/'. Throws FileError when
// the system does not tell it.
std::string ProgramDirectory();

// True for the name of an existing file (or a link to one); false for an
// empty name, a folder and a name that matches nothing.
bool FileExists(const std::string& name);

// The part of `name` from its last dot on, provided no '/' follows that dot;
// else "".
std::string ExtractFileExt(const std::string& name);

// The whole content of `name`. Throws FileError.
std::string ReadWholeFile(const std::string& name);

// Replaces `name` with `content`: writes a temporary file in the same folder,
// flushes it to disk and renames it over `name`, whose permissions it keeps.
// On any failure the temporary file is removed, `name` is left as it was, and
// FileError is thrown.
void ReplaceFile(const std::string& name, std::string_view content);

// Test seam for failed saves. While a fault is set, every ReplaceFile writes
// the first `bytesWritten` bytes of its content to the temporary file and then
// fails as if the system had reported `error` (ENOSPC: the disk is full; EIO: a
// device fault half-way), cleaning up and throwing as on a real failure.
struct WriteFault {
  size_t bytesWritten = 0;
  int error = ENOSPC;
};

// Sets the fault, or clears it with std::nullopt; returns the previous one.
std::optional<WriteFault> SetWriteFault(std::optional<WriteFault> fault);

}  // namespace vantrel
