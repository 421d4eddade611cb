#include "dic_form.h"

#include <QCloseEvent>

#include "udict.h"

namespace vantrel {

TDicForm::TDicForm(QWidget* owner) : QWidget(owner, Qt::Window) {
  setObjectName(QStringLiteral("DicForm"));
  setWindowTitle(QStringLiteral("DicForm"));
}

void TDicForm::FormCloseQuery(QObject* /*Sender*/, bool& CanClose) {
  CanClose = true;
  if (MainDic.Loaded && MainDic.Modified && MainDic.AskToSave() == mrCancel) CanClose = false;
  if (CanClose && SecondDic.Loaded && SecondDic.Modified && SecondDic.AskToSave() == mrCancel)
    CanClose = false;
}

void TDicForm::closeEvent(QCloseEvent* event) {
  bool canClose = true;
  FormCloseQuery(this, canClose);
  if (canClose) {
    event->accept();
  } else {
    event->ignore();
  }
}

}  // namespace vantrel
