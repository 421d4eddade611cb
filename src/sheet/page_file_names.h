#pragma once

#include <string>
#include <vector>

namespace vantrel {

// The names of the files that `pages` pages of a sheet named `name` go to,
// one file a page: `name` itself for a single page, else the name with "-1",
// "-2", ... before its extension ("sheet.svg" gives "sheet-1.svg",
// "sheet-2.svg"; a name without an extension gets the number at its end).
std::vector<std::string> PageFileNames(const std::string& name, int pages);

}  // namespace vantrel
