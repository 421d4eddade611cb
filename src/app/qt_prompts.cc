/*
 * Forwards each prompt to the application's message box, file dialog and cursor functions, with
 * the owner as parent of the boxes.
 */
#include "qt_prompts.h"

#include "app_cursor.h"
#include "file_dialog.h"
#include "message_boxes.h"

namespace vantrel {

void QtPrompts::ShowMessage(const std::string& text) {
  ShowPlainMessage(owner_, QString::fromStdString(text));
}

int QtPrompts::ConfirmYesNoCancel(const std::string& text) {
  return AskConfirmation(owner_, QString::fromStdString(text), true);
}

int QtPrompts::ConfirmYesNo(const std::string& text) {
  return AskConfirmation(owner_, QString::fromStdString(text), false);
}

TOpenDialog& QtPrompts::OpenDialog1() {
  // Created once and then reused; the QPointer turns null if the form is destroyed, and the next
  // call makes another.
  if (!dicForm_) dicForm_ = new TDicForm(owner_);
  return dicForm_->OpenDialog1;
}

bool QtPrompts::ExecuteOpenDialog(TOpenDialog& dialog) { return RunFileDialog(owner_, dialog); }

int QtPrompts::Cursor() const { return AppCursor(); }

void QtPrompts::SetCursor(int shape) { SetAppCursor(shape); }

}  // namespace vantrel
