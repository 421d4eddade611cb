#pragma once

#include <string>
#include <vector>

namespace vantrel {

// vantrel-cli sheet [FILE|-] [--rows ROWS] [-o OUT] [--paper a4|letter]
// [--per-page 1|2|4] [--large] [--no-key] [--title TEXT] [--dict FILE]:
// writes the sheet of a collection, or of the one puzzle --rows gives, as a
// PDF, or as SVG or PNG files of a page each. Returns the exit status;
// throws UsageError for bad arguments and FileError when a file fails. It runs
// in the sheet program (vantrel_sheet.cc), the one part of vantrel-cli that
// links Qt.
int SheetCommand(const std::vector<std::string>& args);

}  // namespace vantrel
