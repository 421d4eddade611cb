/*
 * Runs the whole main window as a user would: start-up, layout, scrolling, Tab order, the two
 * search buttons, dictionary problems, the grid's painting and the link. A test puts Full.Dic or
 * Dic.ini into the program folder, creates the window and shows it; the first activation that is
 * not minimised loads the dictionary and fills the grid. PossiblesBtn then finds the candidates,
 * lists them in Memo2 and enables SearchBtn, which writes the solutions to Memo1. A ModalScript
 * has to be in place before any step that opens a box, because it supplies the answer and records
 * what was shown.
 */
#include <gtest/gtest.h>

#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontInfo>
#include <QScrollArea>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

#include "app_cursor.h"
#include "link.h"
#include "modal_script.h"
#include "qt_prompts.h"
#include "u_vantrel1.h"
#include "window_fixture.h"

namespace vantrel {
namespace {

// Records the addresses that the desktop is asked to open.
class UrlRecorder : public QObject {
  Q_OBJECT

 public:
  QList<QUrl> opened;

 public slots:
  // setUrlHandler finds this slot by its name, given as a string, so renaming it here alone would
  // still compile but would no longer receive the addresses.
  void open(const QUrl& url) { opened << url; }
};

// The five columns of the puzzle read downwards, two more words that make a
// second solution, and words that the rows cannot spell.
const char kWords[] = "auasp bapie grtis tlllh wpacn auase bapip\nzebra stems ab abgtwx\n";
// Sorted, as Memo2 shows them, although kWords is not. Letter n of a word has to come from row n
// of the puzzle: AUASE takes A from ABGTW, U from UARLP, A from APTLA, S from SIILC and E from
// PESHN. ZEBRA fails at once, as the first row has no Z, and AB and ABGTWX do not have five
// letters.
const QStringList kCandidates = {"AUASE", "AUASP", "BAPIE", "BAPIP", "GRTIS", "TLLLH", "WPACN"};

class Form1Test : public WindowFixture {
 protected:
  // Events are processed twice, so that work posted during the first round is handled before the
  // test goes on.
  void Activate(QWidget* window) {
    window->activateWindow();
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
  }

  // The first call loads the dictionary, so a test that expects a box at start-up needs its script
  // before this.
  void ShowAndActivate() {
    form->show();
    Activate(form.get());
  }

  // Cell takes the column first, then the row. Before the first activation the cells are empty and
  // so is the result.
  QString GridRow(int row) const {
    QString text;
    for (int col = 0; col < 5; ++col) text += form->StringGrid1->Cell(col, row);
    return text;
  }

  void ExpectPuzzleInGrid() const {
    const QStringList rows = {"ABGTW", "UARLP", "APTLA", "SIILC", "PESHN"};
    for (int row = 0; row < 5; ++row) EXPECT_EQ(GridRow(row), rows[row]) << "row " << row;
  }
};

TEST_F(Form1Test, StartsWithThePuzzleTheHeadingsAndTheFocusInMemo1) {
  Write("Full.Dic", kWords);
  Create();
  // With no answers scripted, a start-up that opened any box would fail the test.
  ModalScript script;
  ShowAndActivate();

  EXPECT_TRUE(form->Activated());
  EXPECT_EQ(form->windowTitle(), "Vantrel");
  ExpectPuzzleInGrid();
  EXPECT_EQ(Lines(form->Memo1), QStringList({"Solution ", "word sets"}));
  EXPECT_EQ(Lines(form->Memo2), QStringList({"Possible ", "words"}));
  EXPECT_FALSE(form->SearchBtn->isEnabled());
  EXPECT_TRUE(form->PossiblesBtn->isEnabled());
  EXPECT_EQ(QApplication::focusWidget(), form->Memo1);
  EXPECT_EQ(form->StringGrid1->CurrentCell(), QPoint(0, 0));
  // Counted in cells: one column by one row at the top left.
  EXPECT_EQ(form->StringGrid1->Selection(), QRect(0, 0, 1, 1));
  EXPECT_TRUE(dic->Loaded);
  // Loading alone finds no candidates; that waits for PossiblesBtn.
  EXPECT_EQ(form->Solver.Candidates.Count(), 0);

  // Tab passes the disabled SearchBtn and the link label by.
  const QWidget* order[] = {form->Memo2, form->StringGrid1, form->PossiblesBtn, form->Memo3,
                            form->Memo1};
  // The focus starts in Memo1, so these five steps go once round and end where they began.
  for (const QWidget* next : order) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), next)
        << QApplication::focusWidget()->metaObject()->className() << " instead of "
        << next->metaObject()->className();
  }
  // Once enabled, SearchBtn takes its place in the order between Memo1 and Memo2.
  form->SearchBtn->setEnabled(true);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  EXPECT_EQ(QApplication::focusWidget(), form->SearchBtn);
}

// The icon drawn from vantrel.svg, in the program itself rather than beside it.
TEST_F(Form1Test, TheWindowHasItsOwnIcon) {
  Write("Full.Dic", kWords);
  Create();
  const QImage icon = form->windowIcon().pixmap(QSize(32, 32)).toImage();
  ASSERT_FALSE(icon.isNull());
  // A QIcon may give a smaller pixmap than asked for, so the size is checked as well.
  EXPECT_EQ(icon.size(), QSize(32, 32));
  EXPECT_NE(icon.pixel(16, 16), icon.pixel(0, 0)) << "a blank icon";
}

TEST_F(Form1Test, ControlsTakeTheirPlacesSizesAndFonts) {
  Write("Full.Dic", kWords);
  Create();
  struct Case {
    const char* name;
    QWidget* widget;
    QRect geometry;
    const char* family;
    int pixelSize;
    bool bold;
  } cases[] = {
      {"Memo1", form->Memo1, {960, 16, 161, 497}, "Courier New", 20, true},
      {"SearchBtn", form->SearchBtn, {480, 424, 265, 25}, "Arial", 20, false},
      {"Memo2", form->Memo2, {768, 16, 185, 497}, "Courier New", 20, true},
      {"StringGrid1", form->StringGrid1, {496, 16, 249, 249}, "Arial", 33, false},
      {"PossiblesBtn", form->PossiblesBtn, {480, 368, 273, 25}, "Arial", 20, false},
      {"Memo3", form->Memo3, {32, 16, 441, 513}, "Arial", 20, false},
  };
  form->show();
  EXPECT_EQ(form->frameGeometry(), QRect(196, 152, 1171, 642));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The controls lie inside a scroll area, so their positions are mapped to the window before
    // they are compared.
    EXPECT_EQ(QRect(c.widget->mapTo(form.get(), QPoint(0, 0)), c.widget->size()), c.geometry);
    EXPECT_EQ(c.widget->font().family(), c.family);
    EXPECT_EQ(c.widget->font().pixelSize(), c.pixelSize);
    // font() tells what was asked for, QFontInfo what is really used; both have to agree, or the
    // text would not have its intended size.
    EXPECT_EQ(QFontInfo(c.widget->font()).pixelSize(), c.pixelSize);
    EXPECT_EQ(c.widget->font().bold(), c.bold);
  }
  EXPECT_EQ(form->Memo3->palette().color(QPalette::Base), QColor(255, 255, 221));
  EXPECT_EQ(form->palette().color(QPalette::Window), form->palette().color(QPalette::Button));
  EXPECT_EQ(form->Memo2->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
  EXPECT_EQ(form->Memo1->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
  EXPECT_EQ(form->Memo3->toPlainText().count('\n'), 20);  // 21 lines

  const TStaticText* link = form->StaticText1;
  EXPECT_EQ(link->font().pixelSize(), 17);
  EXPECT_TRUE(link->font().bold() && link->font().underline());
  EXPECT_EQ(link->palette().color(QPalette::WindowText), QColor(Qt::blue));
  EXPECT_EQ(link->alignment(), Qt::AlignCenter);
  EXPECT_EQ(link->cursor().shape(), Qt::PointingHandCursor);
  // This is why the Tab key passes the label by.
  EXPECT_EQ(link->focusPolicy(), Qt::NoFocus);
  EXPECT_EQ(link->height(), link->fontMetrics().height() + 4);
}

// The link label follows the bottom edge at full width; the other controls
// stay; a window smaller than its controls scrolls them and the label below
// them, with the scroll bars along the window's edges.
TEST_F(Form1Test, ResizingMovesOnlyTheLinkAndScrollsWhenSmall) {
  Write("Full.Dic", kWords);
  Create();
  form->show();
  auto* scrollArea = form->findChild<QScrollArea*>();
  ASSERT_NE(scrollArea, nullptr);
  // Memo1's right edge and Memo3's bottom edge.
  const QSize controls(1121, 529);
  struct Case {
    QSize size;
    bool scrolls;
  } cases[] = {{{1400, 800}, false}, {{600, 400}, true}, {{1171, 642}, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.size.width());
    form->resize(c.size);
    QCoreApplication::processEvents();
    const TStaticText* link = form->StaticText1;
    // What the label is placed in: the window itself while everything fits, otherwise the controls
    // with the label added below them. At 1400 by 800 the label ends at 800; at 600 by 400 it
    // starts at 529, just under Memo3, and is 1121 wide.
    const QSize scrolled =
        c.scrolls ? QSize(controls.width(), controls.height() + link->height()) : c.size;
    EXPECT_EQ(link->geometry(),
              QRect(0, scrolled.height() - link->height(), scrolled.width(), link->height()));
    EXPECT_EQ(scrollArea->horizontalScrollBar()->isVisible(), c.scrolls);
    EXPECT_EQ(scrollArea->verticalScrollBar()->isVisible(), c.scrolls);
    EXPECT_EQ(form->Memo1->geometry().topLeft(), QPoint(960, 16));
    if (c.scrolls) {
      const QScrollBar* across = scrollArea->horizontalScrollBar();
      const QScrollBar* down = scrollArea->verticalScrollBar();
      // The lower edge of the horizontal bar has to meet the window's bottom, and the right edge
      // of the vertical bar its right side. Bars placed around the scrolled content would lie
      // beyond the window.
      EXPECT_EQ(across->mapTo(form.get(), QPoint(0, across->height())).y(), c.size.height());
      EXPECT_EQ(down->mapTo(form.get(), QPoint(down->width(), 0)).x(), c.size.width());
      EXPECT_EQ(down->mapTo(form.get(), QPoint(0, 0)).y(), 0);
    }
  }
}

// In a small window, each control that the Tab key reaches comes into view.
TEST_F(Form1Test, TabbingScrollsTheFocusedControlIntoView) {
  Write("Full.Dic", kWords);
  Create();
  ShowAndActivate();
  form->resize(400, 300);
  QCoreApplication::processEvents();
  auto* scrollArea = form->findChild<QScrollArea*>();
  const QRect view(QPoint(0, 0), scrollArea->viewport()->size());
  form->Memo3->setFocus();
  // SearchBtn is disabled, so five Tabs from Memo3 reach Memo1, Memo2, the grid, PossiblesBtn and
  // Memo3 again.
  for (int i = 0; i < 5; ++i) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCoreApplication::processEvents();
    QWidget* focus = QApplication::focusWidget();
    const QRect shown(focus->mapTo(scrollArea->viewport(), QPoint(0, 0)), focus->size());
    // As much of it as the view can hold.
    const QRect visible = view.intersected(shown);
    // Some controls can never fit: Memo3 is 441 by 513 and the window 400 by 300. For those the
    // test asks that the view be filled, for smaller ones that they be seen whole.
    EXPECT_EQ(visible.width(), std::min(shown.width(), view.width()))
        << focus->metaObject()->className() << " at " << shown.x() << "," << shown.y();
    EXPECT_EQ(visible.height(), std::min(shown.height(), view.height()))
        << focus->metaObject()->className() << " at " << shown.x() << "," << shown.y();
  }
}

TEST_F(Form1Test, ButtonsListTheWordsAndTheSolutions) {
  Write("Full.Dic", kWords);
  Create();
  ShowAndActivate();
  ModalScript script({Click(QMessageBox::Ok)});
  QTest::mouseClick(form->PossiblesBtn, Qt::LeftButton);

  EXPECT_EQ(Lines(form->Memo2), kCandidates);
  ASSERT_EQ(script.shown.size(), 1u);
  EXPECT_EQ(script.shown[0].text, "The \"Possible words\" list has 7 words");
  EXPECT_EQ(script.shown[0].title, "Vantrel");
  EXPECT_EQ(script.shown[0].icon, QMessageBox::NoIcon);
  EXPECT_TRUE(form->SearchBtn->isEnabled());
  EXPECT_EQ(AppCursor(), crDefault);
  // Both the program's own cursor and Qt's override have to be gone, or the hourglass would stay
  // after the search.
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);
  // The headings stay in Memo1 until SearchBtn replaces them.
  EXPECT_EQ(Lines(form->Memo1), QStringList({"Solution ", "word sets"}));

  QTest::mouseClick(form->SearchBtn, Qt::LeftButton);
  // Each block starts with an empty line. There are just two solutions because the last row,
  // PESHN, has one E and one P: AUASE uses up the E, so its partner is BAPIP, and AUASP uses up
  // the P, so its partner is BAPIE. The other three words are the same in both.
  EXPECT_EQ(Lines(form->Memo1),
            QStringList({"", "Solution!", "AUASE", "BAPIP", "GRTIS", "TLLLH", "WPACN", "",
                         "Solution!", "AUASP", "BAPIE", "GRTIS", "TLLLH", "WPACN"}));
  // Still the one box from PossiblesBtn: the search itself opens none.
  EXPECT_EQ(script.shown.size(), 1u);
}

// Once the dictionary file is gone, a second run of the activation would ask
// for it in an (unscripted) dialog and empty the candidates.
TEST_F(Form1Test, ActivationRunsOnceAcrossBoxesMinimisingAndSwitching) {
  Write("Full.Dic", kWords);
  Create();
  ModalScript script;
  ShowAndActivate();
  ASSERT_TRUE(form->Activated());
  ASSERT_TRUE(QFile::remove(Path("Full.Dic")));

  // This answer is for the count box of PossiblesBtn; none is left over for a dialog that a second
  // activation might open.
  script.Then(Click(QMessageBox::Ok));
  QTest::mouseClick(form->PossiblesBtn, Qt::LeftButton);
  Activate(form.get());
  EXPECT_EQ(form->Solver.Candidates.Count(), 7);

  form->showMinimized();
  QCoreApplication::processEvents();
  form->showNormal();
  Activate(form.get());
  EXPECT_EQ(form->Solver.Candidates.Count(), 7);

  QWidget otherWindow;
  otherWindow.show();
  Activate(&otherWindow);
  // Without this the switch back might be no switch at all, and the checks after it would prove
  // nothing.
  ASSERT_FALSE(form->isActiveWindow());
  Activate(form.get());
  ASSERT_TRUE(form->isActiveWindow());
  EXPECT_EQ(form->Solver.Candidates.Count(), 7);
  EXPECT_EQ(script.shown.size(), 1u);
}

TEST_F(Form1Test, StartedMinimisedReadsTheDictionaryOnFirstRestore) {
  Write("Full.Dic", kWords);
  Create();
  ModalScript script;
  // Activating a minimised window must neither load the dictionary nor use up the single
  // activation, so that the work is still done when the window is first restored.
  form->showMinimized();
  Activate(form.get());
  EXPECT_FALSE(form->Activated());
  EXPECT_FALSE(dic->Loaded);
  EXPECT_EQ(GridRow(0), "");

  form->showNormal();
  Activate(form.get());
  EXPECT_TRUE(form->Activated());
  EXPECT_TRUE(dic->Loaded);
  ExpectPuzzleInGrid();
}

TEST_F(Form1Test, MissingDictionaryAsksForOne) {
  struct Case {
    const char* name;
    bool choose;
    const char* secondBox;  // after the dialog; nullptr for none
    int words;
  } cases[] = {
      {"chosen", true, nullptr, 7},
      {"cancelled", false, "Dictionary file %1 not found", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The first case stores mywords.txt here. Left in place, it would let the second case load
    // that file without asking.
    QFile::remove(Path("Dic.ini"));
    Write("mywords.txt", kWords);
    Create();
    ModalScript script({c.choose ? Choose(Path("mywords.txt")) : Cancel()});
    // Only a cancelled dialog is followed by a message, which names the default Full.Dic that was
    // looked for.
    if (c.secondBox != nullptr) script.Then(Click(QMessageBox::Ok));
    ShowAndActivate();

    ASSERT_GE(script.shown.size(), 1u);
    EXPECT_EQ(script.shown[0].kind, "file dialog");
    EXPECT_EQ(script.shown[0].title, "Select Large dictionary");
    EXPECT_EQ(script.shown[0].folder, dir.path());
    if (c.secondBox != nullptr) {
      ASSERT_EQ(script.shown.size(), 2u);
      EXPECT_EQ(script.shown[1].text, QString(c.secondBox).arg(Path("Full.Dic")));
      EXPECT_EQ(script.shown[1].icon, QMessageBox::NoIcon);
    }
    // Asking for a file made the dictionary form as well; it belongs to the window and stays
    // hidden.
    ASSERT_NE(prompts->DicForm(), nullptr);
    EXPECT_EQ(prompts->DicForm()->parent(), form.get());
    EXPECT_FALSE(prompts->DicForm()->isVisible());

    QFile ini(Path("Dic.ini"));
    if (c.choose) {
      ASSERT_TRUE(ini.open(QIODevice::ReadOnly));
      const QString settings = QString::fromUtf8(ini.readAll());
      EXPECT_TRUE(settings.contains("[Files]")) << settings.toStdString();
      EXPECT_TRUE(settings.contains("Large Dictionary=" + Path("mywords.txt")))
          << settings.toStdString();
    } else {
      // A cancelled dialog stores no setting, so the next start would ask again.
      EXPECT_FALSE(ini.exists());
    }

    ExpectPuzzleInGrid();
    // The count box appears even when there are 0 words, so both cases need this answer.
    script.Then(Click(QMessageBox::Ok));
    QTest::mouseClick(form->PossiblesBtn, Qt::LeftButton);
    EXPECT_EQ(form->Solver.Candidates.Count(), c.words);
    EXPECT_EQ(script.shown.back().text,
              QString("The \"Possible words\" list has %1 words").arg(c.words));
    form.reset();
  }
}

TEST_F(Form1Test, UnreadableDictionaryReportsTheErrorAndLeavesTheButtonsSafe) {
  // Reading /proc/self/mem at its start fails, even for root.
  Write("Dic.ini", "[Files]\nLarge Dictionary=/proc/self/mem\n");
  Create();
  ModalScript script({Click(QMessageBox::Ok)});
  ShowAndActivate();
  // A second activation after the failure must not try the load again; a second error box would
  // find no answer.
  Activate(form.get());

  ASSERT_EQ(script.shown.size(), 1u);
  EXPECT_EQ(script.shown[0].icon, QMessageBox::Critical);
  EXPECT_EQ(script.shown[0].title, "Vantrel");
  EXPECT_TRUE(script.shown[0].text.contains("/proc/self/mem"))
      << script.shown[0].text.toStdString();
  ExpectPuzzleInGrid();
  EXPECT_EQ(AppCursor(), crDefault);

  script.Then(Click(QMessageBox::Ok));
  QTest::mouseClick(form->PossiblesBtn, Qt::LeftButton);
  EXPECT_EQ(script.shown.back().text, "The \"Possible words\" list has 0 words");
  // With no candidates the search leaves Memo1 empty and opens no box.
  QTest::mouseClick(form->SearchBtn, Qt::LeftButton);
  EXPECT_EQ(form->Memo1->toPlainText(), "");
  EXPECT_EQ(script.shown.size(), 2u);
}

TEST_F(Form1Test, SelectedRangeInTheWindowShowsNoSelectionColours) {
  Write("Full.Dic", kWords);
  Create();
  ShowAndActivate();
  TStringGrid* grid = form->StringGrid1;
  // CellRect counts from the inside of the grid's edge, while QTest takes positions in the whole
  // widget, so the offset is added to every point.
  const QPoint origin = grid->contentsRect().topLeft();
  QTest::mousePress(grid, Qt::LeftButton, {}, grid->CellRect(0, 0).center() + origin);
  QTest::mouseMove(grid, grid->CellRect(3, 2).center() + origin);
  QTest::mouseRelease(grid, Qt::LeftButton, {}, grid->CellRect(3, 2).center() + origin);
  // The drag from column 0, row 0 to column 3, row 2 covers 4 columns and 3 rows. If nothing were
  // selected, the colour count below would be 0 for the wrong reason.
  ASSERT_EQ(grid->Selection(), QRect(0, 0, 4, 3));

  // Widgets often paint a selection differently with and without the focus, so both states are
  // drawn.
  for (QWidget* focus : {static_cast<QWidget*>(grid), static_cast<QWidget*>(form->Memo1)}) {
    focus->setFocus();
    const QImage image = grid->grab().toImage();
    const QRgb highlight = grid->palette().color(QPalette::Highlight).rgb();
    int highlighted = 0;
    for (int y = 0; y < image.height(); ++y) {
      // Each comparison adds 1 or 0, so a single pixel of exactly the highlight colour is enough
      // to fail.
      for (int x = 0; x < image.width(); ++x) highlighted += image.pixel(x, y) == highlight;
    }
    EXPECT_EQ(highlighted, 0) << "focus in " << focus->metaObject()->className();
  }
}

TEST_F(Form1Test, LinkOpensTheAboutPageBesideTheProgram) {
  Write("Full.Dic", kWords);
  Create();
  UrlRecorder recorder;
  // Sends file addresses to the recorder for the length of the click, so that no browser opens.
  QDesktopServices::setUrlHandler("file", &recorder, "open");
  form->show();
  const QString before = form->Memo1->toPlainText();
  QTest::mouseClick(form->StaticText1, Qt::LeftButton);
  // Removed before the first ASSERT, which could leave the test early while the handler still
  // pointed at the local recorder.
  QDesktopServices::unsetUrlHandler("file");

  ASSERT_EQ(recorder.opened.size(), 1);
  EXPECT_EQ(recorder.opened[0], LinkAddress());
  EXPECT_TRUE(QFileInfo(recorder.opened[0].toLocalFile()).isFile()) << "about page missing";
  EXPECT_TRUE(form->StaticText1->text().startsWith("\u00A9 2026 The Vantrel authors"));
  // The label may show a name for the page but not the folder where the program lies.
  EXPECT_FALSE(form->StaticText1->text().contains(QCoreApplication::applicationDirPath()));
  EXPECT_EQ(form->Memo1->toPlainText(), before);
}

}  // namespace
}  // namespace vantrel

#include "form1_test.moc"
