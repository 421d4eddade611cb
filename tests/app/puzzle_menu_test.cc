// The grid's puzzle menu in the window: its entries, reached by a right-click
// or by their keys, and the state that each leaves.

#include "puzzle_menu.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QContextMenuEvent>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <memory>

#include "modal_script.h"
#include "puzzle_dialog.h"
#include "qt_prompts.h"
#include "u_vantrel1.h"
#include "window_fixture.h"

namespace vantrel {
namespace {

// The words of the built-in puzzle's two solutions, those of the columns of
// kStart, and two that no row spells.
const char kWords[] =
    "auasp bapie grtis tlllh wpacn auase bapip\ncider hound mango zebra flask\nstems ab\n";
const tgrid kStart = {"CHMZF", "IOAEL", "DUNBA", "ENGRS", "RDOAK"};
// kStart with its columns in the opposite order.
const tgrid kEntered = {"FZMHC", "LEAOI", "ABNUD", "SRGNE", "KAODR"};

// The window, started with kStart as --rows would start it, after both
// buttons have been clicked.
class PuzzleMenuTest : public WindowFixture {
 protected:
  void SetUp() override {
    Write("Full.Dic", kWords);
    Write("frequencies.txt", "cider\t100\nzebra\t50\n");
    Write("profane.txt", "stems\n");
    Create();
    form->Solver.SetPuzzle(kStart);
    Show();
    ASSERT_EQ(GridRows(), kStart);
    ExpectSolved(5, 1);
  }

  tgrid GridRows() const {
    tgrid rows;
    for (int row = 0; row < 5; ++row) {
      for (int col = 0; col < 5; ++col)
        rows[row] += form->StringGrid1->Cell(col, row).toStdString();
    }
    return rows;
  }

  // Clicks both buttons: the count box shows `words`, and Memo1 gets
  // `solutions` blocks.
  void ExpectSolved(int words, int solutions) {
    ModalScript script({Click(QMessageBox::Ok)});
    QTest::mouseClick(form->PossiblesBtn, Qt::LeftButton);
    ASSERT_EQ(script.shown.size(), 1u);
    EXPECT_EQ(script.shown[0].text, QString("The \"Possible words\" list has %1 words").arg(words));
    QTest::mouseClick(form->SearchBtn, Qt::LeftButton);
    EXPECT_EQ(Lines(form->Memo1).count("Solution!"), solutions);
  }

  // The window as right after start-up, over `puzzle`.
  void ExpectFreshStart(const tgrid& puzzle) {
    EXPECT_EQ(GridRows(), puzzle);
    EXPECT_EQ(form->Solver.Puzzle(), puzzle);
    EXPECT_EQ(form->Solver.Grid, puzzle);
    EXPECT_EQ(form->Solver.Candidates.Count(), 0);
    EXPECT_EQ(Lines(form->Memo1), QStringList({"Solution ", "word sets"}));
    EXPECT_EQ(Lines(form->Memo2), QStringList({"Possible ", "words"}));
    EXPECT_FALSE(form->SearchBtn->isEnabled());
    EXPECT_EQ(std::string({dic->FromLetter, dic->ToLetter}), "az");
    EXPECT_EQ(dic->MinLength, 5);
    EXPECT_EQ(dic->MaxLength, 5);
  }

  // Runs `action` by a right-click on the grid and a pick from its menu, or
  // by its keys with the focus in Memo1.
  void Run(QAction* action, bool byMenu) {
    if (!byMenu) {
      QCoreApplication::processEvents();
      EXPECT_EQ(QApplication::activeWindow(), form.get()) << "the window is not active again";
      form->Memo1->setFocus();
      QTest::keySequence(form->Memo1, action->shortcut());
      return;
    }
    QTimer::singleShot(0, [action] {
      auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
      ASSERT_NE(menu, nullptr);
      ASSERT_TRUE(menu->actions().contains(action));
      menu->setActiveAction(action);
      QTest::keyClick(menu, Qt::Key_Return);
    });
    const QPoint at = form->StringGrid1->rect().center();
    QContextMenuEvent event(QContextMenuEvent::Mouse, at, form->StringGrid1->mapToGlobal(at));
    QApplication::sendEvent(form->StringGrid1, &event);
  }
};

TEST_F(PuzzleMenuTest, TheGridNamesItsEntriesAndTheirKeys) {
  const PuzzleMenu& menu = *form->PuzzleMenu1;
  const struct {
    const QAction* action;
    const char* text;
    const char* keys;
  } cases[] = {
      {menu.EnterPuzzle, "Enter a puzzle\u2026", "Ctrl+E"},
      {menu.NewPuzzle, "New puzzle", "Ctrl+N"},
      {menu.BuiltInPuzzle, "Built-in puzzle", "Ctrl+R"},
      {menu.ChooseDictionary, "Choose dictionary\u2026", "Ctrl+O"},
      {menu.NewEasyPuzzle, "New easy puzzle", "Ctrl+1"},
      {menu.NewMediumPuzzle, "New medium puzzle", "Ctrl+2"},
      {menu.NewHardPuzzle, "New hard puzzle", "Ctrl+3"},
      {menu.MakePuzzle, "Make from my words\u2026", "Ctrl+M"},
      {menu.OpenPuzzles, "Open puzzles\u2026", "Ctrl+Shift+O"},
      {menu.NextPuzzle, "Next puzzle", "PgDown"},
      {menu.PreviousPuzzle, "Previous puzzle", "PgUp"},
      {menu.SavePuzzle, "Save puzzle\u2026", "Ctrl+S"},
      {menu.PrintSheet, "Print\u2026", "Ctrl+P"},
      {menu.ExportSheet, "Export sheet\u2026", ""},
  };
  EXPECT_EQ(form->StringGrid1->contextMenuPolicy(), Qt::ActionsContextMenu);
  // The entries, then the Size submenu.
  ASSERT_EQ(form->StringGrid1->actions().size(), static_cast<qsizetype>(std::size(cases)) + 1);
  EXPECT_EQ(form->StringGrid1->actions().back(), form->SizeMenu1->Menu()->menuAction());
  for (size_t i = 0; i < std::size(cases); ++i) {
    SCOPED_TRACE(cases[i].text);
    EXPECT_EQ(form->StringGrid1->actions()[i], cases[i].action);
    EXPECT_EQ(cases[i].action->text(), QString::fromUtf8(cases[i].text));
    EXPECT_EQ(cases[i].action->shortcut(), QKeySequence(cases[i].keys));
    EXPECT_TRUE(form->StringGrid1->toolTip().contains(
        QString("<td>%1</td><td style=\"padding-left: 12px\">%2</td>")
            .arg(QString::fromUtf8(cases[i].text), cases[i].keys)))
        << form->StringGrid1->toolTip().toStdString();
  }
}

// Each entry, from the menu and by its keys, starts over as right after
// start-up, and both buttons then work on the new puzzle or dictionary.
TEST_F(PuzzleMenuTest, EachEntryStartsOverOnItsPuzzleOrDictionary) {
  enum Entry { kEnter, kNew, kBuiltIn, kChoose };
  const struct {
    const char* name;
    Entry entry;
    int words;
    int solutions;
  } cases[] = {
      {"enter", kEnter, 5, 1},
      {"new", kNew, 5, 1},
      {"built-in", kBuiltIn, 7, 2},
      {"choose", kChoose, 3, 0},
  };
  Write("answers.txt", "cider\nhound\nmango\nzebra\nflask\n");
  Write("other.txt", "cider hound mango\n");
  for (const auto& c : cases) {
    for (bool byMenu : {true, false}) {
      SCOPED_TRACE(std::string(c.name) + (byMenu ? " from the menu" : " by its keys"));
      form->Solver.SetPuzzle(kStart);
      dic->OpenDictionary(Path("Full.Dic").toStdString());
      ExpectSolved(5, 1);

      auto script = std::make_unique<ModalScript>();
      tgrid expected = kStart;
      QAction* action = nullptr;
      switch (c.entry) {
        case kEnter:
          action = form->PuzzleMenu1->EnterPuzzle;
          expected = kEntered;
          script->Then([](QDialog* d) {
            auto* dialog = qobject_cast<PuzzleDialog*>(d);
            for (int i = 0; i < 5; ++i) {
              QTest::keyClicks(dialog->Row(i), QString::fromStdString(kEntered[i]));
            }
            dialog->OkButton()->click();
          });
          break;
        case kNew:
          action = form->PuzzleMenu1->NewPuzzle;
          break;
        case kBuiltIn:
          action = form->PuzzleMenu1->BuiltInPuzzle;
          expected = PuzzleRows;
          break;
        case kChoose:
          action = form->PuzzleMenu1->ChooseDictionary;
          script->Then(Choose(Path("other.txt")));
          break;
      }
      Run(action, byMenu);

      if (c.entry == kNew) {
        // The answer words' initials across the top, their other letters
        // shuffled within rows 2 to 5.
        const tgrid sorted = {"CFHMZ", "AEILO", "ABDNU", "EGNRS", "ADKOR"};
        expected = form->Solver.Puzzle();
        EXPECT_EQ(expected[0], sorted[0]);
        for (int i = 1; i < 5; ++i) {
          std::string row = expected[i];
          std::sort(row.begin(), row.end());
          EXPECT_EQ(row, sorted[i]);
        }
      }
      ExpectFreshStart(expected);
      if (c.entry == kChoose) {
        ASSERT_EQ(script->shown.size(), 1u);
        EXPECT_EQ(script->shown[0].title, "Select Large dictionary");
        EXPECT_EQ(script->shown[0].folder, dir.path());
        EXPECT_EQ(dic->FileName, Path("other.txt").toStdString());
      }
      script.reset();
      ExpectSolved(c.words, c.solutions);
    }
  }
}

// A cancelled dialog, answer words that are missing or make no puzzle: the
// window stays as it was.
TEST_F(PuzzleMenuTest, WhatMakesNoChangeLeavesTheWindowAsItWas) {
  const struct {
    const char* name;
    QAction* action;
    const char* answers;  // answers.txt, nullptr for none
    const char* shownText;
  } cases[] = {
      {"dialog cancelled", form->PuzzleMenu1->EnterPuzzle, nullptr, ""},
      {"file dialog cancelled", form->PuzzleMenu1->ChooseDictionary, nullptr, ""},
      {"no answer words", form->PuzzleMenu1->NewPuzzle, nullptr, "answers.txt"},
      {"too few answer words", form->PuzzleMenu1->NewPuzzle, "cider\nhound\n",
       "No puzzle with one solution could be made from"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    QFile::remove(Path("answers.txt"));
    if (c.answers != nullptr) Write("answers.txt", c.answers);
    const QString memo1 = form->Memo1->toPlainText();
    const QString memo2 = form->Memo2->toPlainText();
    ModalScript script(
        {c.action == form->PuzzleMenu1->NewPuzzle ? Click(QMessageBox::Ok) : Cancel()});
    Run(c.action, false);

    ASSERT_EQ(script.shown.size(), 1u);
    EXPECT_TRUE(script.shown[0].text.contains(c.shownText)) << script.shown[0].text.toStdString();
    EXPECT_EQ(GridRows(), kStart);
    EXPECT_EQ(form->Solver.Puzzle(), kStart);
    EXPECT_EQ(form->Solver.Candidates.Count(), 5);
    EXPECT_EQ(form->Memo1->toPlainText(), memo1);
    EXPECT_EQ(form->Memo2->toPlainText(), memo2);
    EXPECT_TRUE(form->SearchBtn->isEnabled());
    EXPECT_TRUE(dic->Loaded);
    EXPECT_EQ(AppCursor(), crDefault);
  }
  EXPECT_FALSE(QFile::exists(Path("Dic.ini")));
}

// "New puzzle" reads its answer words once: later clicks draw on, until
// another dictionary is chosen.
TEST_F(PuzzleMenuTest, NewPuzzleKeepsItsAnswerWordsUntilTheDictionaryChanges) {
  Write("answers.txt", "cider\nhound\nmango\nzebra\nflask\n");
  QAction* newPuzzle = form->PuzzleMenu1->NewPuzzle;
  Run(newPuzzle, false);
  EXPECT_EQ(form->Solver.Puzzle()[0], "CFHMZ");
  QFile::remove(Path("answers.txt"));
  form->Solver.SetPuzzle(kStart);
  {
    ModalScript none;
    Run(newPuzzle, false);
    EXPECT_TRUE(none.shown.empty());
  }
  EXPECT_EQ(form->Solver.Puzzle()[0], "CFHMZ");

  ModalScript script({Choose(Path("Full.Dic")), Click(QMessageBox::Ok)});
  Run(form->PuzzleMenu1->ChooseDictionary, false);
  Run(newPuzzle, false);
  ASSERT_EQ(script.shown.size(), 2u);
  EXPECT_TRUE(script.shown[1].text.contains("answers.txt")) << script.shown[1].text.toStdString();
}

}  // namespace
}  // namespace vantrel
