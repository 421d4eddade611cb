/*
 * Shows modal boxes through one helper, whose cursor guard lives until exec() has returned, and
 * turns the outcome of a confirmation into an mr code. A close of the window is noted while the
 * box is up and looked at before the clicked button.
 */
#include "message_boxes.h"

#include <QCloseEvent>
#include <QPushButton>

#include "app_cursor.h"
#include "prompts.h"

namespace vantrel {
namespace {

const QString kAppTitle = QStringLiteral("Vantrel");

// A confirmation that tells a close of its window apart from a click on a
// button: Qt answers both with the escape button.
class ConfirmBox : public QMessageBox {
 public:
  using QMessageBox::QMessageBox;
  bool closedByWindow() const { return closedByWindow_; }

 protected:
  void closeEvent(QCloseEvent* event) override {
    // Must be tested before the base handler runs, because that handler records the escape button
    // as the clicked one.
    if (clickedButton() == nullptr) closedByWindow_ = true;
    QMessageBox::closeEvent(event);
  }

 private:
  bool closedByWindow_ = false;
};

void Run(QMessageBox& box) {
  ModalBoxCursor cursor;
  box.exec();
}

}  // namespace

void ShowPlainMessage(QWidget* parent, const QString& text) {
  QMessageBox box(QMessageBox::NoIcon, kAppTitle, text, QMessageBox::Ok, parent);
  Run(box);
}

void ShowErrorMessage(QWidget* parent, const QString& text) {
  QMessageBox box(QMessageBox::Critical, kAppTitle, text, QMessageBox::Ok, parent);
  Run(box);
}

int AskConfirmation(QWidget* parent, const QString& text, bool withCancel) {
  QMessageBox::StandardButtons buttons = QMessageBox::Yes | QMessageBox::No;
  if (withCancel) buttons |= QMessageBox::Cancel;
  ConfirmBox box(QMessageBox::Question, QStringLiteral("Confirm"), text, buttons, parent);
  box.setDefaultButton(QMessageBox::Yes);
  box.setEscapeButton(withCancel ? QMessageBox::Cancel : QMessageBox::No);
  Run(box);
  // Without a Cancel button the escape button is No, so a closed box would otherwise come out as
  // mrNo.
  if (box.closedByWindow()) return mrCancel;
  switch (box.standardButton(box.clickedButton())) {
    case QMessageBox::Yes:
      return mrYes;
    case QMessageBox::No:
      return mrNo;
    default:
      return mrCancel;
  }
}

}  // namespace vantrel
