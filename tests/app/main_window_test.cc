/*
 * Drives the whole main window as a user would, on a small dictionary written for each test, and
 * checks its layout, its menus and its status line. The fixture builds the dictionary, the window
 * around Form1 and the message boxes, in that order, since each needs the one before. Tests then
 * show the window, click the form's buttons or trigger menu entries, and read the texts that
 * result. Modal boxes are answered by a ModalScript, which has to be in place before the action
 * that opens them.
 */
#include "main_window.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>
#include <memory>

#include "app_cursor.h"
#include "many_solutions.h"
#include "modal_script.h"
#include "qt_prompts.h"
#include "start_options.h"
#include "window_fixture.h"

namespace vantrel {
namespace {

// Separators stay in the list as empty strings, so a comparison also checks where they stand.
QStringList Texts(const QMenu* menu) {
  QStringList texts;
  for (const QAction* action : menu->actions()) texts << action->text();
  return texts;
}

class MainWindowTest : public ProgramFolderTest {
 protected:
  void TearDown() override {
    // The window was built on a reference to *dic, so it goes while the dictionary still exists.
    window.reset();
    InstallPrompts(previous_);
    SetAppCursor(crDefault);
  }

  void Create(const QByteArray& words) {
    // The file has to be there before the window is activated, because the form loads its
    // dictionary at its first activation.
    Write("Full.Dic", words);
    dic = std::make_unique<TDic>(false, ProgramDir());
    window = std::make_unique<MainWindow>(*dic);
    prompts = std::make_unique<QtPrompts>(window->Form1);
    previous_ = InstallPrompts(prompts.get());
  }

  void ShowAndActivate() {
    window->show();
    window->activateWindow();
    QCoreApplication::processEvents();
    // The second round gives events that the first one queued, such as those following activation,
    // a chance to be handled.
    QCoreApplication::processEvents();
  }

  // Lists the possible words, closing the count's box, and searches.
  void Solve() {
    // The count's box is modal and opens inside the first click, so its answer is queued
    // beforehand. The script's destructor fails the test if no box used the answer, and a second
    // box would fail as unscripted. Callers read the outcome right after this method, so they rely
    // on the search click returning only when the search has ended.
    ModalScript script({Click(QMessageBox::Ok)});
    QTest::mouseClick(window->Form1->PossiblesBtn, Qt::LeftButton);
    QTest::mouseClick(window->Form1->SearchBtn, Qt::LeftButton);
  }

  std::unique_ptr<TDic> dic;
  std::unique_ptr<MainWindow> window;
  std::unique_ptr<QtPrompts> prompts;

 private:
  Prompts* previous_ = nullptr;
};

// The puzzle's columns read downwards, and two more words for a second
// solution.
const char kTwoSolutions[] = "auasp bapie grtis tlllh wpacn auase bapip\n";

TEST_F(MainWindowTest, BarsAddToTheWindowAndForm1KeepsItsSizeAndPlaces) {
  Create(kTwoSolutions);
  // A dictionary of its own: each form loads its dictionary on a worker
  // thread at its first activation, and both may activate in one turn.
  TDic aloneDic(false, dic->ProgramDir);
  TForm1 alone(aloneDic);
  alone.show();
  QCoreApplication::processEvents();
  ShowAndActivate();

  TForm1* form = window->Form1;
  EXPECT_EQ(form->size(), alone.size());
  EXPECT_EQ(window->frameGeometry().topLeft(), QPoint(196, 152));
  // The bars add to the height alone: with a menu bar of 22 pixels and a status line of 20, the
  // window must be 1171 x 684.
  EXPECT_EQ(window->frameGeometry().size(),
            QSize(1171, 642 + window->Menus->height() + window->Status->height()));
  // QRect::bottom() is the last row inside the rectangle, hence the + 1: a bar at y 0 that is 22
  // high has bottom 21, and the form must start at 22, with neither gap nor overlap.
  EXPECT_EQ(window->Menus->geometry().bottom() + 1, form->y());
  EXPECT_EQ(form->geometry().bottom() + 1, window->Status->y());
  const std::pair<QWidget*, QWidget*> controls[] = {
      {form->Memo1, alone.Memo1},
      {form->SearchBtn, alone.SearchBtn},
      {form->Memo2, alone.Memo2},
      {form->StringGrid1, alone.StringGrid1},
      {form->PossiblesBtn, alone.PossiblesBtn},
      {form->Memo3, alone.Memo3},
  };
  for (auto [inWindow, inAlone] : controls) {
    // Mapping to the form makes positions comparable even for a control that sits inside another
    // widget, where geometry() would be relative to that parent.
    EXPECT_EQ(QRect(inWindow->mapTo(form, QPoint(0, 0)), inWindow->size()),
              QRect(inAlone->mapTo(&alone, QPoint(0, 0)), inAlone->size()));
  }
  EXPECT_EQ(form->StaticText1->geometry(), alone.StaticText1->geometry());
}

// Dragged down to 68 x 68, the window stays large enough to scroll the grid
// and both buttons, with a margin, into view together.
TEST_F(MainWindowTest, ShrinksNoFurtherThanTheGridAndTheButtonsNeed) {
  Create(kTwoSolutions);
  ShowAndActivate();
  window->resize(68, 68);
  QCoreApplication::processEvents();
  const TForm1* form = window->Form1;
  // The smallest rectangle around all three controls; the 32 pixels added below are the margin for
  // both sides together.
  const QRect needed = form->StringGrid1->geometry()
                           .united(form->PossiblesBtn->geometry())
                           .united(form->SearchBtn->geometry());
  EXPECT_GE(form->width(), needed.width() + 32);
  EXPECT_GE(form->height(), needed.height() + 32);
  // Without an upper bound, a window that refused to shrink at all would pass too.
  EXPECT_LT(form->width(), 600);
}

TEST_F(MainWindowTest, MenusHoldTheGridsCommandsTheDictionaryAndHelp) {
  Create(kTwoSolutions);
  ShowAndActivate();
  const MenuBar* menus = window->Menus;
  QStringList titles;
  for (const QAction* action : menus->actions()) titles << action->text();
  EXPECT_EQ(titles, QStringList({"&Puzzle", "&Dictionary", "&Help"}));

  // The expected entries are taken from the grid's own actions, so a new command there must also
  // reach the menu bar. ChooseDictionary is left out because it has the Dictionary menu to itself.
  QStringList puzzle;
  for (const QAction* action : window->Form1->StringGrid1->actions()) {
    if (action != window->Form1->PuzzleMenu1->ChooseDictionary) puzzle << action->text();
  }
  // Ties the derived list to a literal text, so that two equally empty menus could not pass.
  EXPECT_TRUE(puzzle.startsWith("Enter a puzzle\u2026")) << puzzle.join(", ").toStdString();
  // The empty string stands for the separator before Stop search.
  puzzle << QString() << "Stop search";
  EXPECT_EQ(Texts(menus->PuzzleMenu), puzzle);
  EXPECT_EQ(Texts(menus->DictionaryMenu), QStringList({"Choose dictionary\u2026"}));
  EXPECT_EQ(Texts(menus->HelpMenu), QStringList({"&Keyboard shortcuts", "&About Vantrel"}));

  // The entries are the grid's own: the menu bar's Built-in puzzle is the
  // right-click menu's.
  EXPECT_EQ(menus->PuzzleMenu->actions().at(2), window->Form1->PuzzleMenu1->BuiltInPuzzle);

  // Each trigger opens a modal box that takes the next answer, so shown[0] is the shortcuts and
  // shown[1] is About.
  ModalScript script({Click(QMessageBox::Ok), Click(QMessageBox::Ok)});
  menus->KeyboardShortcuts->trigger();
  menus->About->trigger();
  ASSERT_EQ(script.shown.size(), 2u);
  EXPECT_EQ(script.shown[0].title, "Keyboard shortcuts");
  for (const QAction* action : window->Form1->StringGrid1->actions()) {
    if (action->shortcut().isEmpty()) continue;  // the Size submenu, Export sheet…
    EXPECT_TRUE(script.shown[0].text.contains(
        action->shortcut().toString(QKeySequence::NativeText) + "\t" + action->text()))
        << action->text().toStdString();
  }
  // Stop search is not among the grid's actions, so the loop above does not cover it.
  EXPECT_TRUE(script.shown[0].text.contains("Esc\tStop search"));
  EXPECT_EQ(script.shown[1].title, "About Vantrel");
  EXPECT_TRUE(script.shown[1].text.startsWith(QString::fromStdString(VersionText())));
}

TEST_F(MainWindowTest, StatusLineShowsTheDictionaryThePuzzleAndTheSearchsOutcome) {
  // A solution takes five words, one per column, so four words give none and the five columns give
  // one. The words auase and bapip are auasp and bapie with their last letters exchanged; both
  // pairs use up the same letters, which makes the second solution.
  struct Case {
    const char* words;
    const char* dictionary;
    const char* outcome;
  } cases[] = {
      {kTwoSolutions, "Full.Dic: 7 words", "2 solutions"},
      {"auasp bapie grtis tlllh wpacn\n", "Full.Dic: 5 words", "1 solution"},
      {"auasp bapie grtis tlllh\n", "Full.Dic: 4 words", "No solution"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.outcome);
    Create(c.words);
    ShowAndActivate();
    const StatusLine* status = window->Status;
    EXPECT_EQ(status->Dictionary->text(), c.dictionary);
    EXPECT_EQ(status->PuzzleSize->text(), "5 x 5");
    EXPECT_EQ(status->Search->text(), "");
    Solve();
    EXPECT_EQ(status->Search->text(), c.outcome);
    // Setting a puzzle must clear the outcome, which belonged to the search before it.
    window->Form1->PuzzleMenu1->BuiltInPuzzle->trigger();
    EXPECT_EQ(status->Search->text(), "");
  }
}

TEST_F(MainWindowTest, StatusLineCountsWhileSearchingAndSaysWhenStopped) {
  Create(ManySolutionsWords());
  window->Form1->Solver.SetPuzzle(kManySolutions);
  ShowAndActivate();
  QString atStart;
  QObject::connect(window->Form1->Search1, &SearchRunner::started, window.get(),
                   [&] { atStart = window->Status->Search->text(); });
  QString during;
  // Being queued, the lambda runs from the event loop after the signal's emission has returned, so
  // slots connected directly have already updated the status line. It also stops the search from
  // outside the emission.
  QObject::connect(
      window->Form1->Search1, &SearchRunner::progress, window.get(),
      [&] {
        // More progress signals may already be queued when the first one stops the search; they
        // must not overwrite the text or trigger the stop again.
        if (!during.isEmpty()) return;
        during = window->Status->Search->text();
        window->Menus->PuzzleMenu->actions().last()->trigger();  // Stop search
      },
      Qt::QueuedConnection);
  QSignalSpy finished(window->Form1->Search1, &SearchRunner::finished);
  Solve();

  EXPECT_EQ(atStart, "Searching…");
  // The leading 1-9 demands a count above zero. If no progress was ever signalled, the text is
  // empty and fails here.
  EXPECT_TRUE(QRegularExpression("^Searching… [1-9][0-9,]* solutions$").match(during).hasMatch())
      << during.toStdString();
  ASSERT_EQ(finished.size(), 1);
  const int shown = finished[0][0].toInt();
  // Fewer than all 14,400 solutions shows that the stop took effect before the search ran out.
  EXPECT_LT(shown, kManySolutionsCount);
  // The count is grouped the English way whatever the system's locale, so 1200 reads "1,200".
  EXPECT_EQ(window->Status->Search->text(),
            "Search stopped: " + QLocale(QLocale::English).toString(shown) + " solutions");
}

}  // namespace
}  // namespace vantrel
