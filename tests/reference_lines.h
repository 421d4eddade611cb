#pragma once

// The lines of a packed dictionary's text as plainly as they can be found,
// byte by byte, for tests to hold the real split against: a line ends at
// CR LF, a lone CR or a lone LF, and the text at its first byte 0.

#include <string>
#include <string_view>
#include <vector>

namespace vantrel {

inline std::vector<std::string> ReferenceLines(std::string_view text) {
  text = text.substr(0, text.find('\0'));
  std::vector<std::string> lines;
  std::string line;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\r' || text[i] == '\n') {
      lines.push_back(line);
      line.clear();
      if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
    } else {
      line.push_back(text[i]);
    }
  }
  if (!line.empty()) lines.push_back(line);
  return lines;
}

}  // namespace vantrel
