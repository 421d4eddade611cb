#pragma once

#include <QFlags>
#include <QFrame>
#include <QPoint>
#include <QRect>
#include <QString>
#include <array>

class QPainter;

namespace vantrel {

enum TGridDrawStateFlag { gdSelected = 0x1, gdFocused = 0x2, gdFixed = 0x4 };
Q_DECLARE_FLAGS(TGridDrawState, TGridDrawStateFlag)
Q_DECLARE_OPERATORS_FOR_FLAGS(TGridDrawState)

// A read-only grid of 5 by 5 text cells of 48 pixels, with 1-pixel lines
// between them, inside a sunken edge of 2 pixels. The user moves the current
// cell and selects a range of cells with the mouse or the keyboard; typing
// changes no cell.
//
// Each cell is painted in three steps: the default drawing (the background,
// in the highlight colour for a selected cell that is not focused, and the
// text 2 pixels in from the top-left corner), then the drawCell signal, then
// a dotted focus rectangle on the current cell while the grid is its window's
// focus widget. Receivers of drawCell may paint over the cell on Canvas().
class TStringGrid : public QFrame {
  Q_OBJECT

 public:
  static constexpr int ColCount = 5;
  static constexpr int RowCount = 5;
  static constexpr int DefaultColWidth = 48;
  static constexpr int DefaultRowHeight = 48;
  static constexpr int GridLineWidth = 1;

  explicit TStringGrid(QWidget* parent = nullptr);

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

  std::array<std::array<QString, ColCount>, RowCount> cells_;
  QPoint current_{0, 0};
  QPoint anchor_{0, 0};
  QPainter* canvas_ = nullptr;
};

}  // namespace vantrel
