/*
 * Recognises a sheet format by a name's last four characters, lowercased first: "Key.PDF" gives
 * Pdf, while "a.jpeg" compares "jpeg" and gives nullopt.
 */
#include "sheet_format.h"

#include "ascii.h"

namespace vantrel {

std::optional<SheetFormat> FormatOfName(const std::string& name) {
  if (name.size() < 4) return std::nullopt;
  std::string extension = name.substr(name.size() - 4);
  for (char& c : extension) c = AsciiLower(c);
  if (extension == ".pdf") return SheetFormat::Pdf;
  if (extension == ".svg") return SheetFormat::Svg;
  if (extension == ".png") return SheetFormat::Png;
  return std::nullopt;
}

}  // namespace vantrel
