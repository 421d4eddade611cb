#pragma once

#include <QFlags>
#include <QFrame>
#include <QPoint>
#include <QRect>
#include <QString>
#include <vector>

class QPainter;

namespace vantrel {

enum TGridDrawStateFlag { gdSelected = 0x1, gdFocused = 0x2, gdFixed = 0x4 };
Q_DECLARE_FLAGS(TGridDrawState, TGridDrawStateFlag)
Q_DECLARE_OPERATORS_FOR_FLAGS(TGridDrawState)

// A read-only grid of N by N text cells (5 by 5 of 48 pixels unless
// SetGridSize says otherwise), with 1-pixel lines between them, inside a
// sunken edge of 2 pixels; cells that fill less than the space inside the
// edge stand in its centre. The user moves the current cell and selects a
// range of cells with the mouse or the keyboard; typing changes no cell.
//
// Each cell is painted in three steps: the default drawing (the background,
// in the highlight colour for a selected cell that is not focused, and the
// text 2 pixels in from the top-left corner), then the drawCell signal, then
// a dotted focus rectangle on the current cell while the grid is its window's
// focus widget. Receivers of drawCell may paint over the cell on Canvas().
class TStringGrid : public QFrame {
  Q_OBJECT

 public:
  static constexpr int DefaultSize = 5;  // columns and rows
  static constexpr int DefaultColWidth = 48;
  static constexpr int DefaultRowHeight = 48;
  static constexpr int GridLineWidth = 1;

  explicit TStringGrid(QWidget* parent = nullptr);

  int ColCount() const { return size_; }
  int RowCount() const { return size_; }
  int CellSize() const { return cellSize_; }
  // Makes the grid `size` by `size` cells of `cellSize` pixels, all empty,
  // the top-left one current; nothing changes when it has that shape.
  void SetGridSize(int size, int cellSize);

  QString Cell(int col, int row) const;
  // Sets a cell's text and schedules the cell for repainting.
  void SetCell(int col, int row, const QString& text);

  QPoint CurrentCell() const { return current_; }
  // The selected cells: the rectangle spanned by the anchor and the current
  // cell, in columns (x) and rows (y).
  QRect Selection() const;

  // The cell's rectangle in the client area, the part inside the edge.
  QRect CellRect(int col, int row) const;

  // The painter of the paint in progress, or nullptr outside painting.
  QPainter* Canvas() const { return canvas_; }

  QSize sizeHint() const override;

 signals:
  void drawCell(QObject* sender, int col, int row, QRect rect, vantrel::TGridDrawState state);
  // The user moved the current cell.
  void currentCellChanged();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  QPoint CellAt(QPoint widgetPos) const;
  void MoveCurrent(QPoint cell, bool extend);
  TGridDrawState StateOf(int col, int row) const;
  void DrawFocusRect(QPainter& painter, const QRect& rect) const;

  int Pitch() const { return cellSize_ + GridLineWidth; }
  // Where the cells start inside the edge, so that they stand in its centre.
  QPoint Origin() const;

  int size_ = DefaultSize;
  int cellSize_ = DefaultColWidth;
  std::vector<QString> cells_ = std::vector<QString>(DefaultSize * DefaultSize);  // row by row
  QPoint current_{0, 0};
  QPoint anchor_{0, 0};
  QPainter* canvas_ = nullptr;
};

}  // namespace vantrel
