// The window's sheet: "Print…" shows the puzzle and its key in Qt's print
// preview, and "Export sheet…" writes them in the format the name asks for.

#include <gtest/gtest.h>

#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QTest>

#include "modal_script.h"
#include "window_fixture.h"
#include "window_sheet.h"

namespace vantrel {
namespace {

// The words of the built-in puzzle's two solutions.
const char kWords[] = "apple blain grass tulip watch brain glass\n";

class SheetPrintTest : public WindowFixture {
 protected:
  void Open(const QByteArray& words) {
    Write("Full.Dic", words);
    Create();
    Show();
    ASSERT_TRUE(form->Activated());
  }

  // The number of pages that the print preview shows after Ctrl+P.
  int PreviewPages() {
    int pages = -1;
    ModalScript script({[&](QDialog* dialog) {
      auto* preview = dialog->findChild<QPrintPreviewWidget*>();
      if (preview != nullptr) pages = preview->pageCount();
      dialog->reject();
    }});
    QTest::keyClick(form.get(), Qt::Key_P, Qt::ControlModifier);
    EXPECT_EQ(script.shown.size(), 1u);
    return pages;
  }

  bool Exists(const QString& name) const { return QFile::exists(Path(name)); }
  QByteArray Read(const QString& name) const {
    QFile file(Path(name));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
  }
};

TEST_F(SheetPrintTest, ThePreviewShowsThePuzzleAndItsKey) {
  Open(kWords);
  EXPECT_EQ(PreviewPages(), 2);
}

// The sheet is drawn from the record of the puzzle shown: a made puzzle keeps
// its title, clue, level, seed and checked answer; words that no search
// checked, as the built-in puzzle's, give way to every solution found.
TEST_F(SheetPrintTest, TheSheetCarriesTheShownPuzzlesRecord) {
  Open(kWords);
  const SheetPuzzle builtIn = WindowSheetPuzzle(form->ShownPuzzle(), *dic);
  EXPECT_EQ(builtIn.title, "Vantrel puzzle 1");
  EXPECT_EQ(builtIn.clue, "all five words name things that have stems");
  ASSERT_EQ(builtIn.solutions.size(), 2u);

  PuzzleRecord made = form->ShownPuzzle();
  made.words = {"APPLE", "BRAIN", "GLASS", "TULIP", "WATCH"};
  made.title = "Kitchen table";
  made.level = PuzzleLevel::kEasy;
  made.seed = 7;
  made.solutions = 1;
  const SheetPuzzle sheet = WindowSheetPuzzle(made, *dic);
  EXPECT_EQ(sheet.title, "Kitchen table");
  EXPECT_EQ(sheet.level, "easy");
  EXPECT_EQ(sheet.seed, "7");
  EXPECT_EQ(sheet.solutions, std::vector<std::vector<std::string>>{made.words});
}

TEST_F(SheetPrintTest, APuzzleWithoutASolutionPrintsWithoutAKey) {
  Open("apple\n");
  EXPECT_EQ(PreviewPages(), 1);
}

TEST_F(SheetPrintTest, ExportWritesTheFormatOfTheNamesExtension) {
  Open(kWords);
  {
    ModalScript script({Choose(Path("sheet.pdf"))});
    form->PuzzleMenu1->ExportSheet->trigger();
    ASSERT_EQ(script.shown.size(), 1u);
    EXPECT_EQ(script.shown[0].title, "Export sheet");
    EXPECT_EQ(script.shown[0].acceptMode, QFileDialog::AcceptSave);
  }
  EXPECT_TRUE(Read("sheet.pdf").startsWith("%PDF-"));
  {
    ModalScript script({Choose(Path("sheet.svg"))});
    form->PuzzleMenu1->ExportSheet->trigger();
  }
  EXPECT_TRUE(Read("sheet-1.svg").contains("<svg"));
  EXPECT_TRUE(Read("sheet-2.svg").contains("<svg"));
  EXPECT_FALSE(Exists("sheet.svg"));
  {
    ModalScript script({Cancel()});
    form->PuzzleMenu1->ExportSheet->trigger();
  }
  EXPECT_FALSE(Exists("sheet.png"));
}

}  // namespace
}  // namespace vantrel
