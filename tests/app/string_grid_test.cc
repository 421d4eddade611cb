/*
 * Drives a TStringGrid with keys and mouse in a real window and checks its current cell, its
 * selection and its drawing. Drawing is checked by grabbing the widget and counting, cell by cell,
 * the pixels that have exactly a palette colour: Highlight for selected cells, Text for letters
 * and the focus rectangle. Hooks connected to drawCell run during such a grab, so what they record
 * is there once it returns. Many results depend on the focus, which the tests move between the
 * grid and the line edit.
 */
#include "string_grid.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QLineEdit>
#include <QPainter>
#include <QTest>
#include <QVBoxLayout>
#include <map>

#include "obrisk_utils.h"

namespace vantrel {
namespace {

// A grid holding the puzzle's letters beside a line edit that can take the
// focus away from it, in an active window.
class StringGridTest : public testing::Test {
 protected:
  void SetUp() override {
    auto* layout = new QVBoxLayout(&window);
    grid = new TStringGrid;
    grid->setFixedSize(grid->sizeHint());
    other = new QLineEdit;
    layout->addWidget(grid);
    layout->addWidget(other);
    const char* rows[] = {"ABGTW", "UARLP", "APTLA", "SIILC", "PESHN"};
    for (int row = 0; row < 5; ++row) {
      for (int col = 0; col < 5; ++col) grid->SetCell(col, row, QString(QChar(rows[row][col])));
    }
    window.show();
    window.activateWindow();
    // Lets the show and activation events take effect before the grid asks for the focus.
    QCoreApplication::processEvents();
    grid->setFocus();
  }

  QPoint CellCentre(int col, int row) const {
    // CellRect counts from the inside of the frame, while mouse events count from the widget's
    // corner, so the contents' offset is added.
    return grid->CellRect(col, row).center() + grid->contentsRect().topLeft();
  }

  // Selects from (1, 1) to (3, 2) with the keyboard, (3, 2) the current cell.
  void SelectRangeByKeyboard() {
    QTest::mouseClick(grid, Qt::LeftButton, {}, CellCentre(1, 1));
    QTest::keyClick(grid, Qt::Key_Right, Qt::ShiftModifier);
    QTest::keyClick(grid, Qt::Key_Right, Qt::ShiftModifier);
    QTest::keyClick(grid, Qt::Key_Down, Qt::ShiftModifier);
  }

  // The pixels of each cell that show the colour `role`, by cell.
  std::map<std::pair<int, int>, int> CellsShowing(QPalette::ColorRole role) const {
    // Grabbing paints the grid afresh, which also emits drawCell for any connected hook.
    const QImage image = grid->grab().toImage();
    const QRgb colour = grid->palette().color(role).rgb();
    std::map<std::pair<int, int>, int> result;
    for (int row = 0; row < 5; ++row) {
      for (int col = 0; col < 5; ++col) {
        const QRect rect = grid->CellRect(col, row).translated(grid->contentsRect().topLeft());
        int count = 0;
        for (int y = rect.top(); y <= rect.bottom(); ++y) {
          for (int x = rect.left(); x <= rect.right(); ++x) count += image.pixel(x, y) == colour;
        }
        // Cells without a matching pixel get no entry, so an empty map means that the colour shows
        // nowhere in the cells.
        if (count > 0) result[{col, row}] = count;
      }
    }
    return result;
  }

  // The map sorts by column and then by row, so expected lists must be in that order: (1, 2) comes
  // before (2, 1).
  static std::vector<std::pair<int, int>> Keys(const std::map<std::pair<int, int>, int>& cells) {
    std::vector<std::pair<int, int>> keys;
    for (const auto& [cell, count] : cells) keys.push_back(cell);
    return keys;
  }

  // Through the layout the window becomes the parent of both widgets and deletes them; the
  // pointers below own nothing.
  QWidget window;
  TStringGrid* grid = nullptr;
  QLineEdit* other = nullptr;
};

TEST_F(StringGridTest, SelectedCellsShowNoHighlightWithDrawSelectedCellPlain) {
  using Cells = std::vector<std::pair<int, int>>;
  const Cells allSelected = {{1, 1}, {1, 2}, {2, 1}, {2, 2}, {3, 1}, {3, 2}};
  Cells allButCurrent = allSelected;
  // While the grid has the focus, its current cell is drawn without the highlight, leaving five of
  // the six selected cells.
  std::erase(allButCurrent, std::make_pair(3, 2));
  struct Case {
    const char* name;
    bool plain;
    bool gridFocused;
    Cells highlighted;
  } cases[] = {
      {"default drawing, focused: all but the current cell", false, true, allButCurrent},
      {"default drawing, focus elsewhere: every selected cell", false, false, allSelected},
      {"plain, focused", true, true, {}},
      {"plain, focus elsewhere", true, false, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Stays empty in the default cases, where disconnecting it below does nothing. In the plain
    // cases it removes the hook, so that no case inherits it.
    QMetaObject::Connection hook;
    if (c.plain) hook = QObject::connect(grid, &TStringGrid::drawCell, &DrawSelectedCellPlain);
    grid->setFocus();
    SelectRangeByKeyboard();
    if (!c.gridFocused) other->setFocus();
    EXPECT_EQ(Keys(CellsShowing(QPalette::Highlight)), c.highlighted);
    QObject::disconnect(hook);
  }
}

TEST_F(StringGridTest, PlainCellsKeepTheirLetters) {
  QObject::connect(grid, &TStringGrid::drawCell, &DrawSelectedCellPlain);
  // Both counts are taken with the focus elsewhere, since the focus rectangle is also in the text
  // colour and would add pixels to the current cell.
  other->setFocus();
  const auto before = CellsShowing(QPalette::Text);
  SelectRangeByKeyboard();
  other->setFocus();
  EXPECT_EQ(CellsShowing(QPalette::Text), before);
}

// The hook runs after the default drawing and before the focus rectangle:
// a hook that paints its cells over still leaves the focus rectangle on top.
TEST_F(StringGridTest, HookSeesEachCellBetweenDefaultDrawingAndFocusRectangle) {
  std::map<std::pair<int, int>, TGridDrawState> states;
  QObject::connect(grid, &TStringGrid::drawCell,
                   [&](QObject* sender, int col, int row, QRect rect, TGridDrawState state) {
                     ASSERT_EQ(sender, grid);
                     ASSERT_NE(grid->Canvas(), nullptr);
                     EXPECT_EQ(rect, grid->CellRect(col, row));
                     states[{col, row}] = state;
                     // Painting over the whole cell wipes out its letter, so text-coloured pixels
                     // found afterwards must have been drawn after the hook.
                     grid->Canvas()->fillRect(rect, grid->palette().color(QPalette::Base));
                   });
  // From the start cell (0, 0), these two keys select the 2 x 2 block up to (1, 1), which becomes
  // the current cell.
  QTest::keyClick(grid, Qt::Key_Right, Qt::ShiftModifier);
  QTest::keyClick(grid, Qt::Key_Down, Qt::ShiftModifier);
  const auto textPixels = CellsShowing(QPalette::Text);  // paints, and reads the focus rectangle
  EXPECT_EQ(states.size(), 25u);
  EXPECT_EQ(states[std::make_pair(1, 1)], gdSelected | gdFocused);
  EXPECT_EQ(states[std::make_pair(0, 0)], TGridDrawState(gdSelected));
  EXPECT_EQ(states[std::make_pair(1, 0)], TGridDrawState(gdSelected));
  EXPECT_EQ(states[std::make_pair(2, 2)], TGridDrawState());
  EXPECT_EQ(Keys(textPixels), (std::vector<std::pair<int, int>>{{1, 1}}));

  other->setFocus();
  // Without the focus no rectangle is drawn, so nothing is left in the text colour. This grab also
  // refreshes `states`, which the next line reads.
  EXPECT_TRUE(CellsShowing(QPalette::Text).empty());
  EXPECT_EQ(states[std::make_pair(1, 1)], TGridDrawState(gdSelected));
}

TEST_F(StringGridTest, KeysAndMouseMoveTheCurrentCellAndTheRange) {
  // The cases run in order on one grid, each starting where the one before it ended, so moving or
  // removing one changes what the later ones must expect.
  struct Case {
    const char* name;
    std::function<void()> act;
    QPoint current;
    // In cells, as left, top, width and height. The drag from (4, 4) to (3, 2) covers columns 3 to
    // 4 and rows 2 to 4, hence {3, 2, 2, 3}, and its current cell is where it ended.
    QRect selection;
  } cases[] = {
      {"start", [] {}, {0, 0}, {0, 0, 1, 1}},
      {"arrows",
       [&] {
         QTest::keyClick(grid, Qt::Key_Down);
         QTest::keyClick(grid, Qt::Key_Right);
       },
       {1, 1},
       {1, 1, 1, 1}},
      {"stops at the edge",
       [&] {
         // Seven presses are more than the grid has columns, so the current cell must stay in
         // column 0 and not wrap to another row.
         for (int i = 0; i < 7; ++i) QTest::keyClick(grid, Qt::Key_Left);
       },
       {0, 1},
       {0, 1, 1, 1}},
      {"shift extends",
       [&] { QTest::keyClick(grid, Qt::Key_End, Qt::ShiftModifier); },
       {4, 1},
       {0, 1, 5, 1}},
      {"letters change nothing", [&] { QTest::keyClicks(grid, "xyz"); }, {4, 1}, {0, 1, 5, 1}},
      {"click",
       [&] { QTest::mouseClick(grid, Qt::LeftButton, {}, CellCentre(2, 3)); },
       {2, 3},
       {2, 3, 1, 1}},
      {"drag",
       [&] {
         QTest::mousePress(grid, Qt::LeftButton, {}, CellCentre(4, 4));
         QTest::mouseMove(grid, CellCentre(3, 2));
         QTest::mouseRelease(grid, Qt::LeftButton, {}, CellCentre(3, 2));
       },
       {3, 2},
       {3, 2, 2, 3}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    c.act();
    EXPECT_EQ(grid->CurrentCell(), c.current);
    EXPECT_EQ(grid->Selection(), c.selection);
  }
  // Letters typed in an earlier case must not have changed the cells' texts.
  EXPECT_EQ(grid->Cell(0, 0), "A");
  EXPECT_EQ(grid->Cell(4, 4), "N");
}

TEST_F(StringGridTest, DrawSelectedCellPlainPaintsOnlySelectedGridCellsWhilePainting) {
  // A sender that is not a grid must be refused, even with a state that says selected.
  QObject notAGrid;
  EXPECT_FALSE(DrawSelectedCellPlain(&notAGrid, 0, 0, QRect(0, 0, 48, 48), gdSelected));
  EXPECT_FALSE(DrawSelectedCellPlain(grid, 0, 0, QRect(0, 0, 48, 48), gdSelected));  // no paint

  std::map<std::pair<int, int>, bool> painted;
  QObject::connect(grid, &TStringGrid::drawCell,
                   [&](QObject* sender, int col, int row, QRect rect, TGridDrawState state) {
                     painted[{col, row}] = DrawSelectedCellPlain(sender, col, row, rect, state);
                   });
  QTest::keyClick(grid, Qt::Key_Right, Qt::ShiftModifier);
  // The grab paints at once and so fills `painted` before the checks. The selection is then (0, 0)
  // and (1, 0), and the cells beside and below it must be left to the default drawing.
  grid->grab();
  EXPECT_TRUE(painted[std::make_pair(0, 0)]);
  EXPECT_TRUE(painted[std::make_pair(1, 0)]);  // the current cell, focused
  EXPECT_FALSE(painted[std::make_pair(2, 0)]);
  EXPECT_FALSE(painted[std::make_pair(0, 1)]);
}

}  // namespace
}  // namespace vantrel
