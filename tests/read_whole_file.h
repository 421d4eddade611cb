#pragma once

#include <string>

#include "input_file.h"

namespace vantrel {

// The whole content of `name`, read as the dictionary reads a stream. Throws
// FileError.
inline std::string ReadWholeFile(const std::string& name) {
  InputFile file(name, false);
  return ReadToEnd(file);
}

}  // namespace vantrel
