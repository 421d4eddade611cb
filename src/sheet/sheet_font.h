#pragma once

#include <QFont>

#include "sheet_layout.h"

namespace vantrel {

// The sheet's sans-serif typeface at `pointSize`, unhinted so that text
// measures alike on every device the sheet is painted on.
QFont SheetFont(double pointSize, TextStyle style = TextStyle::Plain);

}  // namespace vantrel
