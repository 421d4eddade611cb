#pragma once

#include "dic.h"

namespace vantrel {

// Asks for a large dictionary in the file-open dialog, titled "Select Large
// dictionary" and opened in the program's folder, as the start-up asks for a
// missing one. A confirmed choice becomes LargeDicPath, is stored as the
// setting "Large Dictionary" and is opened (after the save prompt, where
// needed); returns true. A cancel changes nothing and returns false. Throws
// what StoreLargeDictionary and OpenDictionary throw.
bool ChooseDictionary(TDic& dic);

}  // namespace vantrel
