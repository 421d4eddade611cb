#pragma once

#include <QWidget>

#include "prompts.h"

namespace vantrel {

// The dictionary form: never shown, it holds the settings and the last choice
// of the dictionary's file-open dialog. Closing it asks to save MainDic, then
// SecondDic, where they hold unsaved changes, and a Cancel keeps it open.
class TDicForm : public QWidget {
  Q_OBJECT

 public:
  explicit TDicForm(QWidget* owner);

  TOpenDialog OpenDialog1;

  void FormCloseQuery(QObject* Sender, bool& CanClose);

 protected:
  void closeEvent(QCloseEvent* event) override;
};

}  // namespace vantrel
