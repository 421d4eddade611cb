#pragma once

class QWidget;

namespace vantrel {

class TDic;

// The window's Choose dictionary…: Qt's file-open dialog, titled "Select
// Large dictionary" and opened in the program's folder, takes only a file
// that exists, by the name as typed. A file that does not look like a word
// list is loaded only when the user says so. The file is read into a
// dictionary of its own; only once it has loaded does it become the stored
// "Large Dictionary" and replace `dic`'s words. A failed load or store
// throws and leaves `dic` and the settings as they were. Returns true when
// `dic` holds the new words.
bool ChooseDictionaryFile(QWidget* parent, TDic& dic);

}  // namespace vantrel
