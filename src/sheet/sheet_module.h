#pragma once

// The sheet renderer as vantrel-cli loads it: a module of its own beside the
// program (modules/vantrel-sheet.so), opened by its sheet command only, so that the
// other commands start without loading Qt. Both sides are built together, so
// C++ types cross between them.

#include <string>
#include <vector>

#include "sheet_format.h"
#include "sheet_options.h"
#include "sheet_puzzle.h"

namespace vantrel {

struct SheetRequest {
  std::vector<SheetPuzzle> puzzles;
  SheetOptions options;
  SheetFormat format = SheetFormat::Pdf;
  std::string title;  // for the files' metadata
};

struct SheetRendering {
  std::vector<std::string> files;  // as RenderSheet gives them
  int perPage = 0;                 // as the layout took it
  std::string error;               // why nothing was rendered, when files is empty
};

// The module's entry, found by the name kSheetModuleEntry.
using RenderSheetEntry = void (*)(const SheetRequest& request, SheetRendering& rendering);

// Beside the program, in a folder of its own: a shared object in a folder
// right under /usr/lib would make the package run ldconfig for nothing.
inline constexpr const char* kSheetModuleFile = "modules/vantrel-sheet.so";
inline constexpr const char* kSheetModuleEntry = "VantrelRenderSheet";

}  // namespace vantrel
