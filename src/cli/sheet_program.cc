#include "sheet_program.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <stdexcept>

#include "file_util.h"

namespace vantrel {

void RunSheetProgram(const std::vector<std::string>& args) {
  // Never a name from the PATH or from the command line: the program beside
  // this one is the one built with it.
  const std::string program = ProgramDirectory() + kSheetProgramFolder + kSheetProgramName;
  std::vector<char*> argv;
  argv.push_back(const_cast<char*>(program.c_str()));
  for (const std::string& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
  argv.push_back(nullptr);
  ::execv(program.c_str(), argv.data());
  throw std::runtime_error("cannot load the sheet renderer: " + program + ": " +
                           std::strerror(errno));
}

std::string CliFolderOfSheet(const std::string& sheetDir) {
  const std::string folder = kSheetProgramFolder;
  if (sheetDir.size() > folder.size() && sheetDir.ends_with("/" + folder)) {
    return sheetDir.substr(0, sheetDir.size() - folder.size());
  }
  return sheetDir;
}

}  // namespace vantrel
