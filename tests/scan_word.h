#pragma once

// The plain word scan that the import's tests hold the import against.

#include <cstdint>
#include <string>

#include "ascii.h"

namespace vantrel {

// Returns the next run of the letters a to z in `line` at or after the
// 1-based `position`, and moves `position` just past the character that ends
// the run; at the end of the line sets it to 0 and returns "". An empty line
// or a position of 0 returns "" at once.
inline std::string ScanWord(const std::string& line, int32_t& position) {
  if (line.empty() || position <= 0) return "";
  // The run may end at the end of the line, as if a separator followed it.
  size_t start = static_cast<size_t>(position) - 1;
  while (start < line.size() && !IsLowerLetter(line[start])) ++start;
  if (start >= line.size()) {
    position = 0;
    return "";
  }
  size_t stop = start;
  while (stop < line.size() && IsLowerLetter(line[stop])) ++stop;
  // Just past the character that ends the run, in 1-based terms.
  position = static_cast<int32_t>(stop + 2);
  return line.substr(start, stop - start);
}

}  // namespace vantrel
