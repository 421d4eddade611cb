#pragma once

#include "dic.h"

namespace vantrel {

// The program's two dictionaries, created when the program starts, MainDic
// first; each reads the settings file beside the program as it is made. They
// live until the process ends. The solver uses MainDic; nothing opens
// SecondDic, but closing the dictionary form asks about both.
extern TDic MainDic;
extern TDic SecondDic;

// The close query of the dictionary form: asks to save `first` and then
// `second`, each only when it is loaded and modified, and returns false (the
// form stays open) when an answer is Cancel; after a Cancel on `first`,
// nothing is asked about `second`. The form passes MainDic and SecondDic.
bool DictionariesMayClose(TDic& first, TDic& second);

}  // namespace vantrel
