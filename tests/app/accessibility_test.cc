/*
 * Checks what the main window tells assistive technology, asking Qt's accessible interfaces
 * directly as a client would. The fixture writes a small dictionary, then creates and shows the
 * window for each test. The tests cover the grid as a table of named cells, the focused cell as
 * the keyboard moves it, and the names and roles of the memos and the link. The link's action is
 * also run, through to the message that it brings up.
 */
#include <gtest/gtest.h>

#include <QAccessible>
#include <QSignalSpy>
#include <QTest>

#include "link.h"
#include "modal_script.h"
#include "qt_printers.h"
#include "window_fixture.h"

namespace vantrel {
namespace {

class AccessibilityTest : public WindowFixture {
 protected:
  void SetUp() override {
    // The five words read down the columns of the grid that the first test expects: auasp is A, U,
    // A, S, P from the top of column 1.
    Write("Full.Dic", "auasp bapie grtis tlllh wpacn\n");
    Create();
    Show();
  }

  static QAccessibleInterface* Of(QObject* object) {
    return QAccessible::queryAccessibleInterface(object);
  }
};

TEST_F(AccessibilityTest, TheGridIsATableOfCellsNamedByLetterAndPlace) {
  QAccessibleInterface* grid = Of(form->StringGrid1);
  ASSERT_NE(grid, nullptr);
  EXPECT_EQ(grid->role(), QAccessible::Table);
  EXPECT_EQ(grid->text(QAccessible::Name), "Puzzle");
  ASSERT_NE(grid->tableInterface(), nullptr);
  EXPECT_EQ(grid->tableInterface()->rowCount(), 5);
  EXPECT_EQ(grid->tableInterface()->columnCount(), 5);
  // A wrong count stops the test here, before the loop asks for children by index.
  ASSERT_EQ(grid->childCount(), 25);
  const QStringList rows = {"ABGTW", "UARLP", "APTLA", "SIILC", "PESHN"};
  for (int row = 0; row < 5; ++row) {
    for (int column = 0; column < 5; ++column) {
      // Children run row by row: row 1, column 2 counted from zero is child 7, named "R, row 2,
      // column 3" because the names count from one.
      QAccessibleInterface* cell = grid->child(row * 5 + column);
      ASSERT_NE(cell, nullptr);
      EXPECT_EQ(cell->role(), QAccessible::Cell);
      EXPECT_EQ(
          cell->text(QAccessible::Name),
          QString("%1, row %2, column %3").arg(rows[row][column]).arg(row + 1).arg(column + 1));
      EXPECT_EQ(cell->parent(), grid);
      EXPECT_EQ(grid->indexOfChild(cell), row * 5 + column);
      // The table, the child list and the cell's parent must agree on one and the same interface
      // object for each cell.
      EXPECT_EQ(grid->tableInterface()->cellAt(row, column), cell);
    }
  }
  // The tooltip without its markup.
  const QString description = grid->text(QAccessible::Description);
  EXPECT_TRUE(description.contains("Enter a puzzle\u2026")) << description.toStdString();
  EXPECT_FALSE(description.contains('<')) << description.toStdString();
}

// Qt passes focus events on to a client only while one listens (the AT-SPI
// test sees them); what the client then asks for is the focused child.
TEST_F(AccessibilityTest, TheCurrentCellIsTheFocusedChildWhileTheGridHasTheFocus) {
  QAccessibleInterface* grid = Of(form->StringGrid1);
  form->StringGrid1->setFocus();
  struct Step {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    const char* focused;
  } steps[] = {{Qt::Key_Right, {}, "B, row 1, column 2"},
               {Qt::Key_Down, {}, "A, row 2, column 2"},
               {Qt::Key_Up, Qt::ShiftModifier, "B, row 1, column 2"}};
  // The steps build on each other: the current cell starts at the top left, goes right, then down,
  // and Shift+Up extends a selection back to row 1.
  for (const Step& step : steps) {
    QTest::keyClick(form->StringGrid1, step.key, step.modifiers);
    ASSERT_NE(grid->focusChild(), nullptr);
    EXPECT_EQ(grid->focusChild()->text(QAccessible::Name), step.focused);
    EXPECT_TRUE(grid->focusChild()->state().focused);
  }
  // Child 6 is row 2, column 2, where the selection began; it stays selected though the focus has
  // moved on.
  EXPECT_TRUE(grid->child(6)->state().selected);  // the range from row 2 up
  form->Memo1->setFocus();
  // Once a memo has the focus the grid reports no focused child, and child 1, the cell that was
  // current last, drops its focused state too.
  EXPECT_EQ(grid->focusChild(), nullptr);
  EXPECT_FALSE(grid->child(1)->state().focused);
}

TEST_F(AccessibilityTest, MemosAreNamedAndTheLinkIsALinkOutOfTheTabOrderThatSaysWhereThePageIs) {
  const struct {
    QWidget* widget;
    const char* name;
  } memos[] = {{form->Memo3, "Instructions"},
               {form->Memo2, "Possible words"},
               {form->Memo1, "Solution word sets"}};
  for (const auto& memo : memos) {
    QAccessibleInterface* memoInterface = Of(memo.widget);
    EXPECT_EQ(memoInterface->text(QAccessible::Name), memo.name);
    EXPECT_EQ(memoInterface->role(), QAccessible::EditableText);
  }
  QAccessibleInterface* link = Of(form->StaticText1);
  EXPECT_EQ(link->role(), QAccessible::Link);
  EXPECT_EQ(link->text(QAccessible::Name), "About Vantrel");
  // Not focusable means that the Tab key passes the link by, though its press action still works.
  EXPECT_FALSE(link->state().focusable);
  // The spy has to be connected before the action runs, or the click would go uncounted.
  QSignalSpy clicked(form->StaticText1, &TStaticText::clicked);
  ASSERT_NE(link->actionInterface(), nullptr);
  // The offscreen platform opens no page, and says so.
  ModalScript script({Click(QMessageBox::Ok)});
  // The press brings up a message box during this call, so the script that answers it with OK is
  // set up beforehand.
  link->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
  EXPECT_EQ(clicked.size(), 1);
  ASSERT_EQ(script.shown.size(), 1u);
  // The message must name the page's local path, so that the user can still find it when no
  // browser opens.
  EXPECT_TRUE(script.shown[0].text.contains(LinkAddress().toLocalFile()))
      << script.shown[0].text.toStdString();
}

}  // namespace
}  // namespace vantrel
