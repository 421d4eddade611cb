// The window with puzzles of every size: the grid in its box, both buttons
// against vantrel-cli over the same dictionary, and new puzzles of the size
// that the Size submenu sets.

#include <gtest/gtest.h>

#include <QAction>
#include <QFile>
#include <QMenu>
#include <QTest>

#include "file_util.h"
#include "modal_script.h"
#include "puzzle_rows.h"
#include "run_program.h"
#include "u_vantrel1.h"
#include "window_fixture.h"

namespace vantrel {
namespace {

// The window over the bundled dictionary and answer words, copied into the
// fixture's program folder.
class AnySizeWindowTest : public WindowFixture {
 protected:
  void SetUp() override {
    for (const char* name :
         {"Full.Dic", "answers-3.txt", "answers-4.txt", "answers.txt", "answers-6.txt",
          "answers-7.txt", "answers-8.txt", "profane.txt", "frequencies.txt"}) {
      ASSERT_TRUE(QFile::copy(QString::fromStdString(ProgramDirectory() + name), Path(name)));
    }
  }

  // Opens the window on `puzzle`, as `Vantrel --rows` does.
  void Open(const tgrid& puzzle) {
    Create();
    form->Solver.SetPuzzle(puzzle);
    Show();
    ASSERT_TRUE(form->Activated());
  }

  tgrid GridRows() const {
    const TStringGrid& grid = *form->StringGrid1;
    tgrid rows(grid.RowCount());
    for (int row = 0; row < grid.RowCount(); ++row) {
      for (int col = 0; col < grid.ColCount(); ++col)
        rows[row] += grid.Cell(col, row).toStdString();
    }
    return rows;
  }

  // What the two buttons show, as vantrel-cli prints it: Memo2's words, the
  // count box's text and Memo1's blocks.
  std::string Solve() {
    ModalScript script({Click(QMessageBox::Ok)});
    QTest::mouseClick(form->PossiblesBtn, Qt::LeftButton);
    EXPECT_EQ(script.shown.size(), 1u);
    QTest::mouseClick(form->SearchBtn, Qt::LeftButton);
    std::string out;
    for (const QString& line : form->Memo2->toPlainText().split('\n')) {
      if (!line.isEmpty()) out += line.toStdString() + "\n";
    }
    if (!script.shown.empty()) out += script.shown[0].text.toStdString() + "\n";
    if (!form->Memo1->toPlainText().isEmpty())
      out += form->Memo1->toPlainText().toStdString() + "\n";
    return out;
  }

  std::string CliSolve(const tgrid& puzzle) {
    const Outcome run =
        RunProgram(ProgramDirectory() + "vantrel-cli",
                   {"solve", "--dict", Path("Full.Dic").toStdString(), "--rows", JoinRows(puzzle)});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    return run.out;
  }
};

TEST_F(AnySizeWindowTest, ShowsEveryPuzzleInTheSameBoxAndSolvesItAsTheCliDoes) {
  const struct {
    const char* rows;
    int cell;  // the cells' size in pixels
    int font;  // the font's
  } cases[] = {
      {"AGL,AES,HWL", 48, 33},
      {"BCEP,ALAO,KVMA,YEEA", 48, 33},
      {"EMNSTU,MAPAHP,EINMBB,IEGRMR,INOYAE,STTOGS", 40, 27},
      {"CDEGHNO,NOABRUE,SDTISRP,LFCRIDN,IELEIIU,SAELEEN,TEESSSS", 34, 23},
      {"ABCEFGIM,AISSHOHN,NDCACLCE,RRDUEATL,SPGOIXTI,AILBOSIO,ENENNDEI,SSSSGGNE", 29, 19},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.rows);
    const tgrid puzzle = *ParseRows(c.rows);
    const int size = puzzle.Size();
    Open(puzzle);
    const TStringGrid& grid = *form->StringGrid1;
    EXPECT_EQ(GridRows(), puzzle);
    EXPECT_EQ(grid.geometry(), QRect(496, 16, 249, 249));
    EXPECT_EQ(grid.CellSize(), c.cell);
    EXPECT_EQ(grid.font().pixelSize(), c.font);
    // The cells stand in the centre of the space inside the edge.
    const QRect inside(QPoint(0, 0), grid.contentsRect().size());
    const QRect cells = grid.CellRect(0, 0).united(grid.CellRect(size - 1, size - 1));
    EXPECT_TRUE(inside.contains(cells));
    EXPECT_LE(std::abs(cells.left() - (inside.right() - cells.right())), 1);
    EXPECT_EQ(dic->MinLength, size);
    EXPECT_EQ(dic->MaxLength, size);

    const std::string shown = Solve();
    EXPECT_EQ(shown, CliSolve(puzzle));
    EXPECT_NE(shown.find("\nSolution!\n"), std::string::npos);
    form.reset();
  }
}

// The submenu's size holds for every new puzzle until another is chosen;
// a puzzle of another size, entered by hand, makes its size the checked one.
TEST_F(AnySizeWindowTest, NewPuzzlesHaveTheSizeThatTheSizeSubmenuSets) {
  Open(PuzzleRows);
  SizeMenu& sizes = *form->SizeMenu1;
  EXPECT_EQ(sizes.Menu()->title(), "Size");
  EXPECT_TRUE(sizes.Entry(5)->isChecked());
  for (int size : {4, 8, 3}) {
    SCOPED_TRACE(size);
    EXPECT_EQ(sizes.Entry(size)->text(), QString("%1 x %1").arg(size));
    sizes.Entry(size)->trigger();
    EXPECT_EQ(form->Solver.Size(), 5) << "the grid waits for a new puzzle";
    for (int twice = 0; twice < 2; ++twice) {
      form->PuzzleMenu1->NewPuzzle->trigger();
      ASSERT_EQ(form->Solver.Size(), size);
      EXPECT_EQ(GridRows(), form->Solver.Puzzle());
      EXPECT_TRUE(sizes.Entry(size)->isChecked());
      const std::string shown = Solve();
      EXPECT_EQ(shown, CliSolve(form->Solver.Puzzle()));
      EXPECT_EQ(std::count(shown.begin(), shown.end(), '!'), 1) << shown;
    }
    form->PuzzleMenu1->BuiltInPuzzle->trigger();
    EXPECT_TRUE(sizes.Entry(5)->isChecked());
    EXPECT_EQ(form->StringGrid1->CellSize(), 48);
  }
}

}  // namespace
}  // namespace vantrel
