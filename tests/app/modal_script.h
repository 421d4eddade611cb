#pragma once

// Answers the modal boxes and dialogs of the code under test as they open, in
// order, from a script that the test writes beforehand, and records what each
// one showed. A box with no answer left fails the test and is rejected.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QEvent>
#include <QFileDialog>
#include <QMessageBox>
#include <QPointer>
#include <QTest>
#include <deque>
#include <functional>
#include <vector>

#include "app_cursor.h"
#include "qt_printers.h"

namespace vantrel {

// What a modal box or dialog showed when it opened.
struct ShownModal {
  QString kind;  // "message box" or "file dialog"
  QString title;
  QString text;
  QMessageBox::Icon icon = QMessageBox::NoIcon;
  QMessageBox::StandardButtons buttons;
  int cursor = 0;  // the application-wide cursor while it was up
  // File dialogs only.
  QString folder;
  QStringList filterLabels;  // as the user sees them
  QString selectedFilterLabel;
  QString defaultSuffix;
  bool qtOwnDialog = false;
  QFileDialog::FileMode fileMode = QFileDialog::AnyFile;
  QFileDialog::AcceptMode acceptMode = QFileDialog::AcceptOpen;
};

using ModalAnswer = std::function<void(QDialog*)>;

// Answers for message boxes.
inline ModalAnswer Click(QMessageBox::StandardButton button) {
  return [button](QDialog* d) { qobject_cast<QMessageBox*>(d)->button(button)->click(); };
}
inline ModalAnswer Press(Qt::Key key) {
  return [key](QDialog* d) { QTest::keyClick(d, key); };
}
inline ModalAnswer CloseWindow() {
  return [](QDialog* d) { d->close(); };
}

// Answers for file dialogs.
inline ModalAnswer Choose(const QString& path) {
  return [path](QDialog* d) {
    auto* dialog = qobject_cast<QFileDialog*>(d);
    dialog->selectFile(path);
    static_cast<QDialog*>(dialog)->accept();  // QFileDialog's own accept checks the name
  };
}
inline ModalAnswer Cancel() {
  return [](QDialog* d) { d->reject(); };
}

class ModalScript : public QObject {
 public:
  explicit ModalScript(std::vector<ModalAnswer> answers = {})
      : answers_(answers.begin(), answers.end()) {
    qApp->installEventFilter(this);
  }
  ~ModalScript() override {
    qApp->removeEventFilter(this);
    EXPECT_TRUE(answers_.empty()) << answers_.size() << " scripted answers left unused";
  }

  void Then(ModalAnswer answer) { answers_.push_back(std::move(answer)); }

  std::vector<ShownModal> shown;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    auto* dialog = qobject_cast<QDialog*>(watched);
    if (event->type() == QEvent::Show && dialog != nullptr && dialog->isModal()) {
      shown.push_back(Describe(dialog));
      ModalAnswer answer = Cancel();
      if (answers_.empty()) {
        ADD_FAILURE() << "unscripted " << shown.back().kind.toStdString() << " \""
                      << shown.back().title.toStdString()
                      << "\": " << shown.back().text.toStdString();
      } else {
        answer = std::move(answers_.front());
        answers_.pop_front();
      }
      // Answer from inside the dialog's own event loop, once it runs.
      QPointer<QDialog> guard(dialog);
      QMetaObject::invokeMethod(
          dialog,
          [guard, answer] {
            if (guard) answer(guard);
          },
          Qt::QueuedConnection);
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  static ShownModal Describe(QDialog* dialog) {
    ShownModal s;
    s.title = dialog->windowTitle();
    s.cursor = AppCursor();
    if (auto* box = qobject_cast<QMessageBox*>(dialog)) {
      s.kind = "message box";
      s.text = box->text();
      s.icon = box->icon();
      s.buttons = box->standardButtons();
    } else if (auto* files = qobject_cast<QFileDialog*>(dialog)) {
      s.kind = "file dialog";
      s.folder = files->directory().absolutePath();
      auto* combo = files->findChild<QComboBox*>("fileTypeCombo");
      if (combo != nullptr) {
        for (int i = 0; i < combo->count(); ++i) s.filterLabels << combo->itemText(i);
        s.selectedFilterLabel = combo->currentText();
      }
      s.defaultSuffix = files->defaultSuffix();
      s.qtOwnDialog = files->testOption(QFileDialog::DontUseNativeDialog);
      s.fileMode = files->fileMode();
      s.acceptMode = files->acceptMode();
    } else {
      s.kind = "dialog";
    }
    return s;
  }

  std::deque<ModalAnswer> answers_;
};

}  // namespace vantrel
