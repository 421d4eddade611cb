#pragma once

#include "dic.h"

namespace vantrel {

// Asks for a large dictionary in the file-open dialog, titled "Select Large
// dictionary" and opened in the program's folder, as the start-up asks for a
// missing one and the window's "Choose dictionary…" for another. A confirmed
// choice becomes LargeDicPath and is stored as the setting "Large
// Dictionary"; returns true. A cancel changes nothing and returns false.
// Throws what StoreLargeDictionary throws.
bool AskForLargeDictionary(TDic& dic);

// Asks as AskForLargeDictionary does and opens a confirmed choice (after the
// save prompt, where needed); returns whether there was one. Throws what
// StoreLargeDictionary and OpenDictionary throw.
bool ChooseDictionary(TDic& dic);

}  // namespace vantrel
