#pragma once

#include "dic.h"

namespace vantrel {

// The program's two dictionaries, created when the program starts, MainDic
// first; each reads the settings file beside the program as it is made. They
// live until the process ends. The solver uses MainDic; nothing opens
// SecondDic, but closing the dictionary form asks about both.
extern TDic MainDic;
extern TDic SecondDic;

}  // namespace vantrel
