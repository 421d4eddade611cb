// Opens the window with the bundled dictionary and saves six pictures. The
// first, OUTPUT with "-menu" before its extension, shows the grid's
// right-click menu over the built-in puzzle. Then it picks "Enter a puzzle…",
// types the first puzzle that `vantrel-cli generate --seed 7` makes, clicks
// "Find possible solution words" (closing its message box) and "Search for
// solutions", and saves the window to OUTPUT. Then it picks "Print…" and
// saves the print preview of that puzzle's sheet and key, with "-print"
// before OUTPUT's extension. Last it opens "Make from my words…", types the
// built-in puzzle's words and saves the dialog with its verdict to OUTPUT
// with "-make" before its extension. The same as OUTPUT again with the first
// puzzles of `generate --size 8 --seed 7` and `--size 4` gives OUTPUT with
// "-8x8" and "-4x4" before its extension. Last, in the Fusion style with a
// dark palette, it saves the window, on that 4 x 4 puzzle, with "-dark"
// before its extension.
// Each picture of the window holds its menu bar and its status line, which
// says what the search found.

#include <QApplication>
#include <QContextMenuEvent>
#include <QDialog>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QPointer>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QSpinBox>
#include <QTest>
#include <QTimer>
#include <cstdio>
#include <optional>

#include "answer_list.h"
#include "main_window.h"
#include "make_puzzle_dialog.h"
#include "puzzle_dialog.h"
#include "puzzle_maker.h"
#include "qt_prompts.h"
#include "udict.h"

namespace {

// Answers every modal box as soon as it runs, as a user would: the puzzle
// dialog gets `rows` typed in, every box is accepted. The print preview,
// showing all pages, is saved to `previewPicture` and closed; the words
// dialog gets the built-in puzzle's words, is saved to `makePicture` and
// cancelled.
class AnswerBoxes : public QObject {
 public:
  vantrel::tgrid rows;
  QString previewPicture;
  bool previewSaved = false;
  QString makePicture;
  bool makeSaved = false;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    auto* dialog = qobject_cast<QDialog*>(watched);
    if (event->type() == QEvent::Show && dialog != nullptr && dialog->isModal()) {
      QPointer<QDialog> guard(dialog);
      QMetaObject::invokeMethod(
          dialog,
          [this, guard] {
            if (!guard) return;
            if (auto* preview = qobject_cast<QPrintPreviewDialog*>(guard.data())) {
              preview->resize(1100, 760);
              auto* pages = preview->findChild<QPrintPreviewWidget*>();
              pages->setViewMode(QPrintPreviewWidget::AllPagesView);
              pages->fitInView();
              QTest::qWait(200);
              previewSaved = preview->grab().save(previewPicture);
              preview->reject();
              return;
            }
            if (auto* puzzle = qobject_cast<vantrel::PuzzleDialog*>(guard.data())) {
              puzzle->SizeBox()->setValue(rows.Size());
              for (int i = 0; i < rows.Size(); ++i) {
                QTest::keyClicks(puzzle->Row(i), QString::fromStdString(rows[i]));
              }
            }
            if (auto* make = qobject_cast<vantrel::MakePuzzleDialog*>(guard.data())) {
              const char* words[] = {"apple", "brain", "glass", "tulip", "watch"};
              for (int i = 0; i < 5; ++i) QTest::keyClicks(make->Word(i), words[i]);
              QTest::keyClicks(make->Clue(), "all five words name things that have stems");
              make->adjustSize();
              QCoreApplication::processEvents();
              makeSaved = make->grab().save(makePicture);
              guard->reject();
              return;
            }
            guard->accept();
          },
          Qt::QueuedConnection);
    }
    return QObject::eventFilter(watched, event);
  }
};

// OUTPUT with `tag` before its extension.
QString PictureName(const QString& output, const char* tag) {
  const QFileInfo info(output);
  return info.dir().filePath(info.completeBaseName() + QLatin1Char('-') + QLatin1String(tag) +
                             QLatin1Char('.') + info.suffix());
}

// The first puzzle of `size` that the maker makes with the seed 7, from the
// answer words that `vantrel-cli generate` reads.
std::optional<vantrel::tgrid> MadeRows(int size) {
  const std::string& dir = vantrel::MainDic.ProgramDir;
  vantrel::PuzzleMaker maker(vantrel::MainDic,
                             vantrel::ReadClassroomAnswers(dir + vantrel::AnswerWordsFile(size),
                                                           dir + vantrel::kProfaneWordsFile),
                             7, size);
  const std::optional<vantrel::MadePuzzle> made = maker.Make();
  if (!made) return std::nullopt;
  return made->rows;
}

// Clicks both buttons and saves the window to `name`.
bool SolveAndSave(QWidget& window, vantrel::TForm1& form, const QString& name) {
  QTest::mouseClick(form.PossiblesBtn, Qt::LeftButton);
  QTest::mouseClick(form.SearchBtn, Qt::LeftButton);
  QCoreApplication::processEvents();
  return window.grab().save(name);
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
  answerBoxes.previewPicture = PictureName(output, "print");
  app.installEventFilter(&answerBoxes);

  window.show();
  window.activateWindow();
  if (!QTest::qWaitForWindowActive(&window)) {
    std::fprintf(stderr, "the window did not become active\n");
    return 1;
  }
  while (form.StringGrid1->Cell(0, 0).isEmpty()) QCoreApplication::processEvents();

  const std::optional<vantrel::tgrid> made = MadeRows(5);
  if (!made) {
    std::fprintf(stderr, "no puzzle was made\n");
    return 1;
  }
  answerBoxes.rows = *made;

  bool menuSaved = false;
  QTimer::singleShot(200, [&] {
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    if (menu == nullptr) return;
    menu->setActiveAction(form.PuzzleMenu1->EnterPuzzle);
    QCoreApplication::processEvents();
    menuSaved = WindowWithMenu(window, *menu).save(PictureName(output, "menu"));
    QTest::keyClick(menu, Qt::Key_Return);
  });
  const QPoint at(form.StringGrid1->width() * 3 / 5, form.StringGrid1->height() / 2);
  QContextMenuEvent rightClick(QContextMenuEvent::Mouse, at, form.StringGrid1->mapToGlobal(at));
  QApplication::sendEvent(form.StringGrid1, &rightClick);
  QCoreApplication::processEvents();
  if (!menuSaved || form.Solver.Puzzle() != *made) {
    std::fprintf(stderr, "the menu did not open, or the puzzle was not entered\n");
    return 1;
  }
  if (!SolveAndSave(window, form, output)) {
    std::fprintf(stderr, "cannot write %s\n", argv[1]);
    return 1;
  }
  form.PuzzleMenu1->PrintSheet->trigger();
  if (!answerBoxes.previewSaved) {
    std::fprintf(stderr, "the print preview was not saved\n");
    return 1;
  }

  answerBoxes.makePicture = PictureName(output, "make");
  form.PuzzleMenu1->MakePuzzle->trigger();
  if (!answerBoxes.makeSaved) {
    std::fprintf(stderr, "the words dialog was not saved\n");
    return 1;
  }

  for (int size : {8, 4}) {
    const std::optional<vantrel::tgrid> rows = MadeRows(size);
    const std::string tag = std::to_string(size) + "x" + std::to_string(size);
    if (!rows) {
      std::fprintf(stderr, "no puzzle of size %d was made\n", size);
      return 1;
    }
    answerBoxes.rows = *rows;
    form.PuzzleMenu1->EnterPuzzle->trigger();
    if (form.Solver.Puzzle() != *rows ||
        !SolveAndSave(window, form, PictureName(output, tag.c_str()))) {
      std::fprintf(stderr, "the %s puzzle was not entered or not saved\n", tag.c_str());
      return 1;
    }
  }

  QApplication::setStyle(QStringLiteral("Fusion"));
  QApplication::setPalette(DarkPalette());
  QCoreApplication::processEvents();
  if (!window.grab().save(PictureName(output, "dark"))) {
    std::fprintf(stderr, "cannot write the dark picture\n");
    return 1;
  }
  return 0;
}
