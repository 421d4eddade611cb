#pragma once

#include <QPointer>

#include "dic_form.h"
#include "prompts.h"

class QWidget;

namespace vantrel {

// The dictionary's prompts as modal Qt boxes and Qt's file dialog, over
// `owner`, which also owns the dictionary form once it is needed.
class QtPrompts : public Prompts {
 public:
  explicit QtPrompts(QWidget* owner) : owner_(owner) {}

  void ShowMessage(const std::string& text) override;
  int ConfirmYesNoCancel(const std::string& text) override;
  int ConfirmYesNo(const std::string& text) override;
  TOpenDialog& OpenDialog1() override;
  bool ExecuteOpenDialog(TOpenDialog& dialog) override;
  int Cursor() const override;
  void SetCursor(int shape) override;

  // The dictionary form, or nullptr before the first need of the dialog.
  TDicForm* DicForm() const { return dicForm_; }

 private:
  QWidget* owner_;
  QPointer<TDicForm> dicForm_;
};

}  // namespace vantrel
