#pragma once

#include "prompts.h"

namespace vantrel {

// The settings of the file dialog for collection files, titled `title`:
// text files first, then any file. One for the whole window, so that it keeps
// its last choice from an open for the next save and the other way round.
TOpenDialog& CollectionDialog(const char* title);

}  // namespace vantrel
