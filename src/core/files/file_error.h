#pragma once

#include <stdexcept>

namespace vantrel {

// A file-system failure: the message names the file and the system's reason,
// for example "Cannot open file /x/Full.Dic: Permission denied".
class FileError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace vantrel
