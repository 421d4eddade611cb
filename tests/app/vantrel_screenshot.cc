// Opens the window with the bundled dictionary, clicks "Find possible solution
// words" (closing its message box) and "Search for solutions", and saves a
// picture of the window to the file named by the first argument.

#include <QApplication>
#include <QDialog>
#include <QPointer>
#include <QTest>
#include <cstdio>

#include "qt_prompts.h"
#include "u_vantrel1.h"
#include "udict.h"

namespace {

// Accepts every modal box as soon as it runs, as a user pressing Enter.
class AcceptBoxes : public QObject {
 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    auto* dialog = qobject_cast<QDialog*>(watched);
    if (event->type() == QEvent::Show && dialog != nullptr && dialog->isModal()) {
      QPointer<QDialog> guard(dialog);
      QMetaObject::invokeMethod(
          dialog,
          [guard] {
            if (guard) guard->accept();
          },
          Qt::QueuedConnection);
    }
    return QObject::eventFilter(watched, event);
  }
};

}  // namespace

int main(int argc, char* argv[]) {
  qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
  QApplication app(argc, argv);
  if (argc != 2) {
    std::fprintf(stderr, "usage: vantrel_screenshot OUTPUT.png\n");
    return 2;
  }
  vantrel::TForm1 form(vantrel::MainDic);
  vantrel::QtPrompts prompts(&form);
  vantrel::InstallPrompts(&prompts);
  AcceptBoxes acceptBoxes;
  app.installEventFilter(&acceptBoxes);

  form.show();
  form.activateWindow();
  if (!QTest::qWaitForWindowActive(&form)) {
    std::fprintf(stderr, "the window did not become active\n");
    return 1;
  }
  while (form.StringGrid1->Cell(0, 0).isEmpty()) QCoreApplication::processEvents();

  QTest::mouseClick(form.PossiblesBtn, Qt::LeftButton);
  QTest::mouseClick(form.SearchBtn, Qt::LeftButton);
  QCoreApplication::processEvents();
  if (!form.grab().save(QString::fromLocal8Bit(argv[1]))) {
    std::fprintf(stderr, "cannot write %s\n", argv[1]);
    return 1;
  }
  return 0;
}
