#pragma once

#include "dic.h"

namespace vantrel {

// Asks for a large dictionary in the file-open dialog, titled "Select Large
// dictionary" and opened in the program's folder, as the start-up asks for a
// missing one. A confirmed choice becomes LargeDicPath and is stored as the
// setting "Large Dictionary"; returns true. A cancel changes nothing and
// returns false. Throws what StoreLargeDictionary throws.
bool AskForLargeDictionary(TDic& dic);

// Another large dictionary for `dic`, chosen in a file-open dialog of its own
// (titled "Select Large dictionary", in the program's folder) that takes only
// a file that exists, by its name as typed. A file that does not look like a
// word list is loaded only when the user says so, and unsaved changes are
// offered for saving first. The file is read into a dictionary of its own;
// only once it has loaded is it stored as the setting "Large Dictionary" and
// do its words replace `dic`'s. Returns true when `dic` holds the new words.
// A cancel, a refusal, a missing file and every error leave `dic` and the
// settings as they were; errors of the load and the store are thrown.
bool ChooseDictionary(TDic& dic);

}  // namespace vantrel
