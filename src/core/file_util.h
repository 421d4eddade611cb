#pragma once

#include <stdexcept>
#include <string>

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

}  // namespace vantrel
