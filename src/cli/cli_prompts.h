#pragma once

#include <string>

#include "prompts.h"

namespace vantrel {

// The command-line tool's prompts, which ask nothing. A message or a question
// ends the command: it throws PromptRefused with its text. The one exception
// is the overwrite question, answered Yes when the user allowed it up front.
// The file dialog is cancelled at once, so that the dictionary goes on to
// report the missing file by name. The cursor is ignored. They are the
// process's prompts for their lifetime.
class CliPrompts : public Prompts {
 public:
  explicit CliPrompts(bool mayOverwrite)
      : mayOverwrite_(mayOverwrite), previous_(InstallPrompts(this)) {}
  ~CliPrompts() override { InstallPrompts(previous_); }
  CliPrompts(const CliPrompts&) = delete;
  CliPrompts& operator=(const CliPrompts&) = delete;

  void ShowMessage(const std::string& text) override;
  // A folder of that name is named as the system would: "Cannot open file
  // NAME: Is a directory".
  void ShowDictionaryMissing(const std::string& fileName) override;
  int ConfirmYesNoCancel(const std::string& text) override;
  int ConfirmYesNo(const std::string& text) override;
  TOpenDialog& OpenDialog1() override { return dialog_; }
  bool ExecuteOpenDialog(TOpenDialog& dialog) override;
  int Cursor() const override { return crDefault; }
  void SetCursor(int) override {}

 private:
  bool mayOverwrite_;
  Prompts* previous_;
  TOpenDialog dialog_;
};

}  // namespace vantrel
