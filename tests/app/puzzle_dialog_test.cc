/*
 * Drives PuzzleDialog through typed keys, pastes and its size box, and compares the result with
 * what the rows, Rows and Ask give back. An ordinary edit is cut down to capital letters, as many
 * as the size allows, and OK is enabled only while the rows in use are full. A paste that splits
 * into N groups of N letters is treated differently: it replaces the rows in use and sets the
 * size. Ask runs the dialog modally, so there a ModalScript does the typing.
 */
#include "puzzle_dialog.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>

#include "modal_script.h"

namespace vantrel {
namespace {

const QStringList kBuiltIn = {"ABGTW", "UARLP", "APTLA", "SIILC", "PESHN"};

// Types `text` into `edit` one character at a time, also characters that
// have no key of their own.
void Type(QLineEdit* edit, const QString& text) {
  for (QChar c : text) {
    QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
    // sendEvent delivers at once and takes no ownership, so an event on the stack is enough.
    QApplication::sendEvent(edit, &press);
  }
}

QStringList RowTexts(const PuzzleDialog& dialog) {
  QStringList rows;
  for (int i = 0; i < 5; ++i) rows << dialog.Row(i)->text();
  return rows;
}

TEST(PuzzleDialogTest, RowsKeepFiveLettersAsCapitals) {
  const struct {
    const char* typed;
    // Dropped characters do not use up a place: "a1b-c d" still gives four letters. An accented
    // letter is dropped, not reduced to its plain form.
    const char* row;
  } cases[] = {
      {"abgtw", "ABGTW"},    {"AbGtW", "ABGTW"},     {"a1b-c d", "ABCD"},
      {"abgtwxyz", "ABGTW"}, {"\u00e9t\u00e9", "T"}, {"12 ,", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    PuzzleDialog dialog;
    Type(dialog.Row(2), QString::fromUtf8(c.typed));
    EXPECT_EQ(dialog.Row(2)->text(), c.row);
  }
}

TEST(PuzzleDialogTest, EditsInsideARowKeepTheCursorAndCanBeUndone) {
  PuzzleDialog dialog;
  QTest::keyClicks(dialog.Row(0), "agt");
  dialog.Row(0)->setCursorPosition(1);
  QTest::keyClicks(dialog.Row(0), "b");
  QTest::keyClicks(dialog.Row(0), "-");  // dropped, the cursor stays
  QTest::keyClicks(dialog.Row(0), "w");
  // From AGT with the cursor at 1: b gives ABGT at 2, the dash changes nothing, and w gives ABWGT
  // at 3.
  EXPECT_EQ(dialog.Row(0)->text(), "ABWGT");
  EXPECT_EQ(dialog.Row(0)->cursorPosition(), 3);
  // An edit that needed no change can be undone.
  QTest::keyClick(dialog.Row(0), Qt::Key_Backspace);
  EXPECT_EQ(dialog.Row(0)->text(), "ABGT");
  QTest::keySequence(dialog.Row(0), QKeySequence::Undo);
  EXPECT_EQ(dialog.Row(0)->text(), "ABWGT");
}

TEST(PuzzleDialogTest, OkIsEnabledOnlyWhileEveryRowHasFiveLetters) {
  PuzzleDialog dialog;
  EXPECT_FALSE(dialog.OkButton()->isEnabled());
  for (int i = 0; i < 4; ++i) QTest::keyClicks(dialog.Row(i), kBuiltIn[i]);
  EXPECT_FALSE(dialog.OkButton()->isEnabled());
  QTest::keyClicks(dialog.Row(4), "PESH");
  EXPECT_FALSE(dialog.OkButton()->isEnabled());
  QTest::keyClicks(dialog.Row(4), "n");
  EXPECT_TRUE(dialog.OkButton()->isEnabled());
  // The cursor is still at the row's end, so UARLP loses its P and the x typed next makes UARLX.
  QTest::keyClick(dialog.Row(1), Qt::Key_Backspace);
  EXPECT_FALSE(dialog.OkButton()->isEnabled());
  QTest::keyClicks(dialog.Row(1), "x");
  EXPECT_TRUE(dialog.OkButton()->isEnabled());
  EXPECT_EQ(dialog.Rows(), (tgrid{"ABGTW", "UARLX", "APTLA", "SIILC", "PESHN"}));
}

// A paste into any row, empty or not, at any place in it.
TEST(PuzzleDialogTest, PastingFiveRowsFillsThemAll) {
  const struct {
    const char* pasted;
    int row;
    const char* before;  // the row's text, the cursor at its start
    // False where the text is not five groups of five letters: four groups, six groups, or a digit
    // in the last.
    bool fills;
  } cases[] = {
      {"ABGTW UARLP APTLA SIILC PESHN", 0, "", true},
      {"abgtw,uarlp,aptla,siilc,peshn", 3, "", true},
      {"ABGTW, UARLP, APTLA, SIILC, PESHN", 4, "", true},
      {"ABGTW\nUARLP\nAPTLA\nSIILC\nPESHN\n", 1, "", true},
      {"ABGTW\r\nUARLP\r\nAPTLA\r\nSIILC\r\nPESHN", 2, "", true},
      {"  ABGTW UARLP APTLA SIILC PESHN  ", 0, "A", true},
      {"ABGTW UARLP APTLA SIILC PESHN", 0, "XY", true},
      {"ABGTW UARLP APTLA SIILC", 0, "", false},
      {"ABGTW UARLP APTLA SIILC PESHN ABCDE", 0, "", false},
      {"ABGTW UARLP APTLA SIILC PESH1", 0, "", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.pasted);
    PuzzleDialog dialog;
    QTest::keyClicks(dialog.Row(c.row), c.before);
    dialog.Row(c.row)->setCursorPosition(0);
    QApplication::clipboard()->setText(c.pasted);
    QTest::keySequence(dialog.Row(c.row), QKeySequence::Paste);
    if (c.fills) {
      EXPECT_EQ(RowTexts(dialog), kBuiltIn);
      EXPECT_TRUE(dialog.OkButton()->isEnabled());
    } else {
      // An ordinary edit of the one row: its letters, five at most.
      EXPECT_EQ(dialog.Row(c.row)->text(), "ABGTW");
      // The five rows joined: a letter that strayed into another row would show here.
      EXPECT_EQ(RowTexts(dialog).join(""), "ABGTW");
      EXPECT_FALSE(dialog.OkButton()->isEnabled());
    }
  }
}

TEST(PuzzleDialogTest, AskGivesTheRowsOnOkAndNothingOnCancel) {
  auto fill = [](QDialog* d) {
    auto* dialog = qobject_cast<PuzzleDialog*>(d);
    QTest::keyClicks(dialog->Row(0), "zebra");
    QTest::keyClick(dialog->Row(0), Qt::Key_Return);  // not yet: OK is disabled
    EXPECT_TRUE(dialog->isVisible());
    for (int i = 1; i < 5; ++i) QTest::keyClicks(dialog->Row(i), kBuiltIn[i]);
    QTest::keyClick(dialog->Row(4), Qt::Key_Return);
  };
  // One step for each Ask below: the first dialog is filled in, the second cancelled.
  ModalScript script({fill, Cancel()});
  EXPECT_EQ(PuzzleDialog::Ask(nullptr), (tgrid{"ZEBRA", "UARLP", "APTLA", "SIILC", "PESHN"}));
  EXPECT_EQ(PuzzleDialog::Ask(nullptr), std::nullopt);
  ASSERT_EQ(script.shown.size(), 2u);
  EXPECT_EQ(script.shown[0].title, "Enter a puzzle");
}

// The size chooser sets how many rows show and how many letters each keeps;
// a paste of N groups of N letters sets it too.
TEST(PuzzleDialogTest, TheSizeSetsTheRowsAndAPasteOfAnySizeFillsThem) {
  PuzzleDialog dialog(nullptr, 3);
  // isVisible is false for the children of a window that is not shown, so shownRows needs this.
  dialog.show();
  auto shownRows = [&dialog] {
    int shown = 0;
    // All eight rows exist at every size; those not in use are hidden.
    for (int i = 0; i < 8; ++i) shown += dialog.Row(i)->isVisible() ? 1 : 0;
    return shown;
  };
  EXPECT_EQ(dialog.SizeBox()->value(), 3);
  EXPECT_EQ(shownRows(), 3);
  QTest::keyClicks(dialog.Row(0), "cats");
  EXPECT_EQ(dialog.Row(0)->text(), "CAT");
  QTest::keyClicks(dialog.Row(1), "ore");
  QTest::keyClicks(dialog.Row(2), "wen");
  EXPECT_TRUE(dialog.OkButton()->isEnabled());
  EXPECT_EQ(dialog.Rows(), (tgrid{"CAT", "ORE", "WEN"}));

  dialog.SizeBox()->setValue(4);
  EXPECT_EQ(shownRows(), 4);
  // CAT, ORE and WEN stay but are now one letter short, and the fourth row is empty.
  EXPECT_FALSE(dialog.OkButton()->isEnabled());
  QTest::keyClicks(dialog.Row(0), "sx");
  // The s completes the row, so the x finds no place.
  EXPECT_EQ(dialog.Row(0)->text(), "CATS");
  dialog.SizeBox()->setValue(3);
  EXPECT_EQ(dialog.Row(0)->text(), "CAT");
  // CATS is cut back to three letters, and the hidden fourth row does not count, so OK is enabled
  // again.
  EXPECT_TRUE(dialog.OkButton()->isEnabled());

  const char* eight = "abgtwcde uarlpcde aptlacde siilccde peshncde abcdefgh abcdefgh abcdefgh";
  QApplication::clipboard()->setText(eight);
  // Pasted into the third row at size 3, the text still fills from the first row and raises the
  // size to 8.
  QTest::keySequence(dialog.Row(2), QKeySequence::Paste);
  EXPECT_EQ(dialog.SizeBox()->value(), 8);
  EXPECT_EQ(shownRows(), 8);
  EXPECT_EQ(dialog.Rows(), (tgrid{"ABGTWCDE", "UARLPCDE", "APTLACDE", "SIILCCDE", "PESHNCDE",
                                  "ABCDEFGH", "ABCDEFGH", "ABCDEFGH"}));
  EXPECT_TRUE(dialog.OkButton()->isEnabled());
}

}  // namespace
}  // namespace vantrel
