#pragma once

#include <string>

#include "entry_list.h"
#include "input_file.h"
#include "packed_lines.h"
#include "temp_dir.h"

namespace vantrel {

// The entries of a packed file that holds `text`, read as a load reads them.
inline EntryList ReadPackedText(const std::string& text) {
  const TempDir dir;
  InputFile file(dir.Write("entries.dic", text), true);
  return ReadPackedLines(file);
}

}  // namespace vantrel
