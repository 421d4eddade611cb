#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>

namespace vantrel {

// A question that could not be asked (see CurrentPrompts); the message is the
// question's text.
class PromptRefused : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The answers of the confirmation boxes, as the dictionary uses them.
enum DialogAnswer : int { mrCancel = 2, mrYes = 6, mrNo = 7 };

// The application-wide cursor shapes that the program sets.
enum CursorShape : int { crDefault = 0, crHourGlass = -11 };

inline constexpr const char* kDictionaryFilter =
    "Dictionaries (*.dic)|*.dic|Text files (*.txt)|*.txt|Any file (*.*)|*.*";

// The settings of the dictionary's file-open dialog and its last choice.
struct TOpenDialog {
  std::string Title = "Select a dictionary";
  std::string InitialDir;
  std::string Filter = kDictionaryFilter;  // three choices; the first is preselected
  std::string DefaultExt = "*.dic";        // added to a name typed without one; empty adds none
  std::string FileName;                    // the full path of the last confirmed choice, else empty
  bool FileMustExist = false;              // only the name of a file that exists is confirmed
};

// What the dictionary needs of the user: messages, confirmations, the
// file-open dialog and the application-wide cursor. The window implements it
// with modal dialogs, the command-line tool without asking, and tests from a
// script. Every call returns only when the user has answered.
class Prompts {
 public:
  virtual ~Prompts() = default;

  // A plain message with an OK button.
  virtual void ShowMessage(const std::string& text) = 0;

  // Tells that no file of the name `fileName` exists (a folder of that name
  // counts as none): the message "Dictionary file NAME not found" unless
  // overridden.
  virtual void ShowDictionaryMissing(const std::string& fileName) {
    ShowMessage("Dictionary file " + fileName + " not found");
  }

  // A confirmation with Yes, No and Cancel: mrYes, mrNo or mrCancel
  // (closing the box answers mrCancel).
  virtual int ConfirmYesNoCancel(const std::string& text) = 0;

  // A confirmation with Yes and No: mrYes, mrNo, or mrCancel when the box is
  // closed without an answer.
  virtual int ConfirmYesNo(const std::string& text) = 0;

  // The dictionary form's file-open dialog, created with its form on first
  // use; the same object on every later call.
  virtual TOpenDialog& OpenDialog1() = 0;

  // Shows `dialog` modally. On a confirmed choice stores its full path in
  // dialog.FileName and returns true; a cancel returns false and leaves
  // FileName as it was.
  virtual bool ExecuteOpenDialog(TOpenDialog& dialog) = 0;

  virtual int Cursor() const = 0;
  virtual void SetCursor(int shape) = 0;

  // How far the reading of `fileName` has got: `bytesRead` of `size` bytes
  // (`size` is 0 when not known beforehand). Called now and then while a long
  // read runs; shows nothing unless overridden.
  virtual void ShowProgress(const std::string& /*fileName*/, uint64_t /*bytesRead*/,
                            uint64_t /*size*/) {}

  // How often a long read should call ShowProgress, in milliseconds; 0
  // leaves it to the reader's own pace.
  virtual int ProgressMilliseconds() const { return 0; }
};

// The process's prompts. Until InstallPrompts is called these refuse every
// question by throwing PromptRefused with its text, and ignore the cursor.
Prompts& CurrentPrompts();

// Makes `prompts` the process's prompts (nullptr restores the refusing ones)
// and returns the previous ones. The caller keeps ownership.
Prompts* InstallPrompts(Prompts* prompts);

}  // namespace vantrel
