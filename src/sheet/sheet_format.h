#pragma once

#include <optional>
#include <string>

namespace vantrel {

enum class SheetFormat { Pdf, Svg, Png };

// The format that the extension of `name` names (".pdf", ".svg" or ".png", in
// any case), else nullopt.
std::optional<SheetFormat> FormatOfName(const std::string& name);

}  // namespace vantrel
