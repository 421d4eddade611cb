#pragma once

#include <string>

namespace vantrel {

// The title of puzzle `number` (from 1) of `count` on a sheet: `custom` (the
// sheet's own title) when given, followed by the number when there are
// several puzzles; else the puzzle's `own` title; else "Vantrel puzzle N".
std::string SheetTitle(const std::string& custom, const std::string& own, int number, int count);

}  // namespace vantrel
