#pragma once

#include <string>
#include <vector>

#include "sheet_format.h"
#include "sheet_layout.h"

namespace vantrel {

// The bytes of the files that `layout` makes in `format`: one PDF of every
// page, its text real text in an embedded font; or one SVG or one PNG (at 300
// dots an inch, the page's size) a page, in page order. `title` goes into the
// PDF's and the SVGs' metadata.
std::vector<std::string> RenderSheet(const SheetLayout& layout, SheetFormat format,
                                     const std::string& title);

// The dots an inch of a PNG sheet.
inline constexpr int kPngDotsPerInch = 300;

}  // namespace vantrel
