#pragma once

#include <string>
#include <vector>

namespace vantrel {

// The sheet command is a program of its own, linked with Qt, in a folder
// beside vantrel-cli: the other commands start without loading Qt, and
// vantrel-cli itself can be linked statically.
inline constexpr const char* kSheetProgramFolder = "modules/";
inline constexpr const char* kSheetProgramName = "vantrel-sheet";

// Replaces this process with the sheet program of vantrel-cli's own folder,
// given `args` (those after "sheet"), with the same standard streams and
// environment, so that its messages, files and exit status are the sheet
// command's. Throws std::runtime_error when it cannot be run.
[[noreturn]] void RunSheetProgram(const std::vector<std::string>& args);

// The folder of the vantrel-cli that runs the sheet program in `sheetDir`
// (both ending in '/'): the one above it, or `sheetDir` itself when that is
// not a folder named as kSheetProgramFolder.
std::string CliFolderOfSheet(const std::string& sheetDir);

}  // namespace vantrel
