#include "qt_prompts.h"

#include <QWidget>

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
  if (!dicForm_) dicForm_ = new TDicForm(owner_);
  return dicForm_->OpenDialog1;
}

// The load that follows holds the event loop: what the dialog covered is
// drawn first.
bool QtPrompts::ExecuteOpenDialog(TOpenDialog& dialog) {
  const bool chosen = RunFileDialog(owner_, dialog);
  if (owner_ != nullptr) owner_->window()->repaint();
  return chosen;
}

int QtPrompts::Cursor() const { return AppCursor(); }

void QtPrompts::SetCursor(int shape) { SetAppCursor(shape); }

}  // namespace vantrel
