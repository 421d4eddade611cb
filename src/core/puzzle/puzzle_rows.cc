#include "puzzle_rows.h"

namespace vantrel {

std::optional<tgrid> ParseRows(const std::string& text) {
  tgrid rows;
  size_t begin = 0;
  for (size_t i = 0; i < rows.size(); ++i) {
    size_t end = i + 1 < rows.size() ? text.find(',', begin) : text.size();
    if (end == std::string::npos) return std::nullopt;
    rows[i] = text.substr(begin, end - begin);
    if (rows[i].size() != 5) return std::nullopt;
    for (char c : rows[i]) {
      if (c < 'A' || c > 'Z') return std::nullopt;
    }
    begin = end + 1;
  }
  return rows;
}

}  // namespace vantrel
