// Opens the window with the bundled dictionary and saves three pictures of
// it. The first, OUTPUT with "-menu" before its extension, shows the grid's
// right-click menu over the built-in puzzle. Then it picks "Enter a puzzle…",
// types the first puzzle that `vantrel-cli generate --seed 7` makes, clicks
// "Find possible solution words" (closing its message box) and "Search for
// solutions", and saves the window, its status line saying what the search
// found, to OUTPUT. Last, in the Fusion style with a dark palette, it saves
// OUTPUT with "-dark" before its extension.

#include <QApplication>
#include <QContextMenuEvent>
#include <QDialog>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <cstdio>
#include <optional>

#include "main_window.h"
#include "puzzle_dialog.h"
#include "puzzle_maker.h"
#include "qt_prompts.h"
#include "udict.h"

namespace {

// Answers every modal box as soon as it runs, as a user would: the puzzle
// dialog gets `rows` typed in, every box is accepted.
class AnswerBoxes : public QObject {
 public:
  vantrel::tgrid rows;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    auto* dialog = qobject_cast<QDialog*>(watched);
    if (event->type() == QEvent::Show && dialog != nullptr && dialog->isModal()) {
      QPointer<QDialog> guard(dialog);
      QMetaObject::invokeMethod(
          dialog,
          [this, guard] {
            if (!guard) return;
            if (auto* puzzle = qobject_cast<vantrel::PuzzleDialog*>(guard.data())) {
              for (int i = 0; i < 5; ++i) {
                QTest::keyClicks(puzzle->Row(i), QString::fromStdString(rows[i]));
              }
            }
            guard->accept();
          },
          Qt::QueuedConnection);
    }
    return QObject::eventFilter(watched, event);
  }
};

// OUTPUT with `tag` before its extension.
QString PictureName(const QString& output, const QString& tag) {
  const QFileInfo info(output);
  return info.dir().filePath(info.completeBaseName() + tag + QLatin1Char('.') + info.suffix());
}

// A dark palette such as a dark desktop theme gives: light text on dark
// grey, a blue link that reads badly on it.
QPalette DarkPalette() {
  QPalette dark(QColor(53, 53, 53));
  dark.setColor(QPalette::Base, QColor(42, 42, 42));
  dark.setColor(QPalette::Link, QColor(42, 130, 218));
  dark.setColor(QPalette::Highlight, QColor(42, 130, 218));
  return dark;
}

// The window with `menu`, a popup of its own, drawn where it shows.
QImage WindowWithMenu(QWidget& window, QMenu& menu) {
  QImage picture = window.grab().toImage();
  QPainter painter(&picture);
  painter.drawPixmap(menu.pos() - window.mapToGlobal(QPoint(0, 0)), menu.grab());
  return picture;
}

}  // namespace

int main(int argc, char* argv[]) {
  qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
  QApplication app(argc, argv);
  if (argc != 2) {
    std::fprintf(stderr, "usage: vantrel_screenshot OUTPUT.png\n");
    return 2;
  }
  const QString output = QString::fromLocal8Bit(argv[1]);
  vantrel::MainWindow window(vantrel::MainDic);
  vantrel::TForm1& form = *window.Form1;
  vantrel::QtPrompts prompts(&form);
  vantrel::InstallPrompts(&prompts);
  AnswerBoxes answerBoxes;
  app.installEventFilter(&answerBoxes);

  window.show();
  window.activateWindow();
  if (!QTest::qWaitForWindowActive(&window)) {
    std::fprintf(stderr, "the window did not become active\n");
    return 1;
  }
  while (form.StringGrid1->Cell(0, 0).isEmpty()) QCoreApplication::processEvents();

  vantrel::PuzzleMaker maker(
      vantrel::MainDic,
      vantrel::ReadAnswerWords(vantrel::MainDic.ProgramDir + vantrel::kAnswerWordsFile), 7);
  const std::optional<vantrel::MadePuzzle> made = maker.Make();
  if (!made) {
    std::fprintf(stderr, "no puzzle was made\n");
    return 1;
  }
  answerBoxes.rows = made->rows;

  bool menuSaved = false;
  QTimer::singleShot(200, [&] {
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    if (menu == nullptr) return;
    menu->setActiveAction(form.PuzzleMenu1->EnterPuzzle);
    QCoreApplication::processEvents();
    menuSaved = WindowWithMenu(window, *menu).save(PictureName(output, QStringLiteral("-menu")));
    QTest::keyClick(menu, Qt::Key_Return);
  });
  const QPoint at(form.StringGrid1->width() * 3 / 5, form.StringGrid1->height() / 2);
  QContextMenuEvent rightClick(QContextMenuEvent::Mouse, at, form.StringGrid1->mapToGlobal(at));
  QApplication::sendEvent(form.StringGrid1, &rightClick);
  QCoreApplication::processEvents();
  if (!menuSaved || form.Solver.Puzzle() != made->rows) {
    std::fprintf(stderr, "the menu did not open, or the puzzle was not entered\n");
    return 1;
  }

  QTest::mouseClick(form.PossiblesBtn, Qt::LeftButton);
  QTest::mouseClick(form.SearchBtn, Qt::LeftButton);
  QCoreApplication::processEvents();
  if (!window.grab().save(output)) {
    std::fprintf(stderr, "cannot write %s\n", argv[1]);
    return 1;
  }
  QApplication::setStyle(QStringLiteral("Fusion"));
  QApplication::setPalette(DarkPalette());
  QCoreApplication::processEvents();
  if (!window.grab().save(PictureName(output, QStringLiteral("-dark")))) {
    std::fprintf(stderr, "cannot write the dark picture\n");
    return 1;
  }
  return 0;
}
