/*
 * Routes a window close through FormCloseQuery, whose answer decides whether closeEvent accepts or
 * ignores the event.
 */
#include "dic_form.h"

#include <QCloseEvent>

#include "udict.h"

namespace vantrel {

TDicForm::TDicForm(QWidget* owner) : QWidget(owner, Qt::Window) {
  setObjectName(QStringLiteral("DicForm"));
  setWindowTitle(QStringLiteral("DicForm"));
}

void TDicForm::FormCloseQuery(QObject* /*Sender*/, bool& CanClose) {
  CanClose = DictionariesMayClose(MainDic, SecondDic);
}

void TDicForm::closeEvent(QCloseEvent* event) {
  // FormCloseQuery overwrites this starting value on each call.
  bool canClose = true;
  FormCloseQuery(this, canClose);
  if (canClose) {
    event->accept();
  } else {
    event->ignore();
  }
}

}  // namespace vantrel
