#pragma once

#include <string>

#include "file_error.h"

namespace vantrel {

// The folder of the running executable, ending in '/'. Throws FileError when
// the system does not tell it.
std::string ProgramDirectory();

// True for the name of an existing file (or a link to one); false for an
// empty name, a folder and a name that matches nothing.
bool FileExists(const std::string& name);

// The part of `name` from its last dot on, provided no '/' follows that dot;
// else "".
std::string ExtractFileExt(const std::string& name);

}  // namespace vantrel
