/*
 * Checks that ReadPuzzleText splits text in several layouts into rows, and that a PuzzleDialog
 * takes such text, pasted into one row, as a whole puzzle. The dialog tests go through key events
 * and the application's clipboard, then compare all five rows, so a change to a wrong row shows.
 */
#include "puzzle_text.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "modal_script.h"
#include "puzzle_dialog.h"

namespace vantrel {
namespace {

const std::vector<std::string> kBuiltIn = {"ABGTW", "UARLP", "APTLA", "SIILC", "PESHN"};

TEST(PuzzleTextTest, ReadsRowsFromTheFormsAUserPastes) {
  const struct {
    const char* text;
    int size;
    PuzzleText::Kind kind;
  } cases[] = {
      {"ABGTW UARLP APTLA SIILC PESHN", 5, PuzzleText::kPuzzle},
      {"abgtwuarlpaptlasiilcpeshn", 5, PuzzleText::kPuzzle},
      {"ABGTW;UARLP;APTLA;SIILC;PESHN", 5, PuzzleText::kPuzzle},
      {"ABGTW,UARLP,APTLA,SIILC,PESHN\tAPPLE BLAIN GRASS TULIP WATCH\t30", 5, PuzzleText::kPuzzle},
      {"\u00c9BGTW UARLP APTLA SIILC PESHN", 5, PuzzleText::kUnreadable},
      {"ABGTW UARLP APTLA SIILC", 5, PuzzleText::kNone},
      {"ABGTW UARLP APTLA SIILC PESH1", 5, PuzzleText::kNone},
      {"abgtwuarlpaptlasiilcpesh", 5, PuzzleText::kNone},
      {"ABGTW", 5, PuzzleText::kNone},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    const PuzzleText read = ReadPuzzleText(QString::fromUtf8(c.text), c.size);
    EXPECT_EQ(read.kind, c.kind);
    if (c.kind == PuzzleText::kPuzzle) {
      EXPECT_EQ(read.rows, kBuiltIn);
    }
  }
  const PuzzleText small = ReadPuzzleText("cat ode wig", 3);
  EXPECT_EQ(small.kind, PuzzleText::kPuzzle);
  EXPECT_EQ(small.rows, (std::vector<std::string>{"CAT", "ODE", "WIG"}));
}

QStringList RowTexts(const PuzzleDialog& dialog) {
  QStringList rows;
  for (int i = 0; i < 5; ++i) rows << dialog.Row(i)->text();
  return rows;
}

void Paste(QLineEdit* row, const QString& text) {
  QApplication::clipboard()->setText(text);
  QTest::keySequence(row, QKeySequence::Paste);
}

TEST(PuzzlePasteTest, APastedPuzzleFillsTheRowsAndUndoTakesItBack) {
  PuzzleDialog dialog;
  QTest::keyClicks(dialog.Row(2), "xy");
  // The paste goes into the third row, yet its 25 letters fill from the first row on and replace
  // the "xy" typed before.
  Paste(dialog.Row(2), "abgtwuarlpaptlasiilcpeshn");
  EXPECT_EQ(RowTexts(dialog), QStringList({"ABGTW", "UARLP", "APTLA", "SIILC", "PESHN"}));
  EXPECT_TRUE(dialog.OkButton()->isEnabled());

  // Undo works row by row: this row returns to its typed letters, while the first row, never typed
  // in, returns to empty.
  QTest::keySequence(dialog.Row(2), QKeySequence::Undo);
  EXPECT_EQ(dialog.Row(2)->text(), "XY");
  QTest::keySequence(dialog.Row(0), QKeySequence::Undo);
  EXPECT_EQ(dialog.Row(0)->text(), "");
  EXPECT_FALSE(dialog.OkButton()->isEnabled());
}

TEST(PuzzlePasteTest, ATextWithLettersOtherThanAToZIsReportedAndChangesNothing) {
  PuzzleDialog dialog;
  QTest::keyClicks(dialog.Row(0), "ab");
  // The script must exist before Paste, because the message box opens and is answered during the
  // key event.
  ModalScript script({Click(QMessageBox::Ok)});
  Paste(dialog.Row(0), QString::fromUtf8("\u00c9BGTW UARLP APTLA SIILC PESHN"));
  ASSERT_EQ(script.shown.size(), 1u);
  EXPECT_TRUE(script.shown[0].text.startsWith("The pasted text cannot be read as a puzzle"))
      << script.shown[0].text.toStdString();
  EXPECT_EQ(RowTexts(dialog), QStringList({"AB", "", "", "", ""}));
}

}  // namespace
}  // namespace vantrel
