/*
 * Draws a square grid of texts and lets the user move through it. Mouse and keyboard input each
 * become a target cell that goes through MoveCurrent, which keeps it in the grid, updates the
 * selection and asks for a repaint. Drawing and hit testing share Pitch and Origin, so a click
 * lands on the cell seen there. Cell rectangles are relative to contentsRect, and widget
 * coordinates need its top-left corner added.
 */
#include "string_grid.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <algorithm>

namespace vantrel {

TStringGrid::TStringGrid(QWidget* parent) : QFrame(parent) {
  setFrameStyle(QFrame::WinPanel | QFrame::Sunken);
  setFocusPolicy(Qt::StrongFocus);
  setBackgroundRole(QPalette::Base);
  setAutoFillBackground(true);
}

void TStringGrid::SetGridSize(int size, int cellSize) {
  // Returning early also keeps the texts and the selection, which a change of shape discards.
  if (size == size_ && cellSize == cellSize_) return;
  size_ = size;
  cellSize_ = cellSize;
  cells_.assign(static_cast<size_t>(size * size), QString());
  current_ = anchor_ = QPoint(0, 0);
  update();
}

// Cells lie row by row: with 5 columns, column 2 of row 1 is index 1 * 5 + 2 = 7. Both arguments
// must be from 0 to size_ - 1, as nothing checks them.
QString TStringGrid::Cell(int col, int row) const { return cells_[row * size_ + col]; }

void TStringGrid::SetCell(int col, int row, const QString& text) {
  cells_[row * size_ + col] = text;
  update(CellRect(col, row).translated(contentsRect().topLeft()));
}

QPoint TStringGrid::Origin() const {
  // Each pitch includes a line, but none is needed after the last cell, so one is given back. Five
  // 48-pixel cells in a width of 300 start at (300 - 245 + 1) / 2 = 28. In too small a space the
  // result stays 0, so the first cell remains visible.
  const int cells = size_ * Pitch();
  return QPoint(std::max(0, (contentsRect().width() - cells + GridLineWidth) / 2),
                std::max(0, (contentsRect().height() - cells + GridLineWidth) / 2));
}

QRect TStringGrid::Selection() const {
  // Both corners count: anchor (3, 1) and current cell (1, 2) select columns 1 to 3 of rows 1 and
  // 2.
  return QRect(QPoint(std::min(anchor_.x(), current_.x()), std::min(anchor_.y(), current_.y())),
               QPoint(std::max(anchor_.x(), current_.x()), std::max(anchor_.y(), current_.y())));
}

QRect TStringGrid::CellRect(int col, int row) const {
  return QRect(Origin() + QPoint(col * Pitch(), row * Pitch()), QSize(cellSize_, cellSize_));
}

QSize TStringGrid::sizeHint() const {
  const int edge = 2 * frameWidth();
  return QSize(size_ * Pitch() + edge, size_ * Pitch() + edge);
}

TGridDrawState TStringGrid::StateOf(int col, int row) const {
  TGridDrawState state;
  if (Selection().contains(col, row)) state |= gdSelected;
  // Asking the window for its focus widget, not hasFocus(), keeps the state while the window is
  // inactive.
  if (QPoint(col, row) == current_ && window()->focusWidget() == this) state |= gdFocused;
  return state;
}

void TStringGrid::paintEvent(QPaintEvent* event) {
  QFrame::paintEvent(event);  // the sunken edge
  QPainter painter(this);
  painter.setClipRect(contentsRect());
  painter.translate(contentsRect().topLeft());
  const QRect cellsArea(Origin(), QSize(size_ * Pitch(), size_ * Pitch()));
  // The cells are painted over this fill, and what stays visible between them forms the lines.
  painter.fillRect(cellsArea, palette().color(QPalette::Mid));  // the grid lines

  canvas_ = &painter;
  for (int row = 0; row < size_; ++row) {
    for (int col = 0; col < size_; ++col) {
      const QRect rect = CellRect(col, row);
      const TGridDrawState state = StateOf(col, row);
      const bool highlight = (state & gdSelected) && !(state & gdFocused);
      painter.save();
      painter.setFont(font());
      painter.fillRect(rect, palette().color(highlight ? QPalette::Highlight : QPalette::Base));
      painter.setPen(palette().color(highlight ? QPalette::HighlightedText : QPalette::Text));
      painter.setClipRect(rect);
      painter.drawText(rect.adjusted(2, 2, 0, 0), Qt::AlignLeft | Qt::AlignTop, Cell(col, row));
      painter.restore();

      // Whatever pen, font or clip a receiver sets is undone here, before the focus rectangle and
      // the next cell.
      painter.save();
      emit drawCell(this, col, row, rect, state);
      painter.restore();

      if (state & gdFocused) DrawFocusRect(painter, rect);
    }
  }
  canvas_ = nullptr;
}

void TStringGrid::DrawFocusRect(QPainter& painter, const QRect& rect) const {
  painter.save();
  QPen pen(palette().color(QPalette::Text), 1, Qt::DotLine);
  painter.setPen(pen);
  painter.setBrush(Qt::NoBrush);
  // A 1-pixel outline reaches one pixel past the rectangle's width and height, so it is shrunk to
  // stay inside the cell.
  painter.drawRect(rect.adjusted(0, 0, -1, -1));
  painter.restore();
}

QPoint TStringGrid::CellAt(QPoint widgetPos) const {
  const QPoint p = widgetPos - contentsRect().topLeft() - Origin();
  // Division truncates towards zero; a point left of or above the cells
  // belongs to the first column or row all the same.
  return QPoint(std::clamp(p.x() / Pitch(), 0, size_ - 1),
                std::clamp(p.y() / Pitch(), 0, size_ - 1));
}

// Without extend the anchor follows and the selection shrinks to one cell. The repaint is asked
// for even when the cell stays the same, because a click on it can still collapse a range.
void TStringGrid::MoveCurrent(QPoint cell, bool extend) {
  cell.setX(std::clamp(cell.x(), 0, size_ - 1));
  cell.setY(std::clamp(cell.y(), 0, size_ - 1));
  const bool moved = cell != current_;
  current_ = cell;
  if (!extend) anchor_ = cell;
  update();
  if (moved) emit currentCellChanged();
}

void TStringGrid::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return QFrame::mousePressEvent(event);
  MoveCurrent(CellAt(event->position().toPoint()), event->modifiers() & Qt::ShiftModifier);
}

void TStringGrid::mouseMoveEvent(QMouseEvent* event) {
  if (!(event->buttons() & Qt::LeftButton)) return QFrame::mouseMoveEvent(event);
  // A drag extends the selection from the anchor with or without Shift.
  MoveCurrent(CellAt(event->position().toPoint()), true);
}

void TStringGrid::keyPressEvent(QKeyEvent* event) {
  // Steps past the edge need no check here, as MoveCurrent clamps them.
  QPoint cell = current_;
  switch (event->key()) {
    case Qt::Key_Left:
      cell.rx() -= 1;
      break;
    case Qt::Key_Right:
      cell.rx() += 1;
      break;
    case Qt::Key_Up:
      cell.ry() -= 1;
      break;
    case Qt::Key_Down:
      cell.ry() += 1;
      break;
    case Qt::Key_Home:
      cell.rx() = 0;
      break;
    case Qt::Key_End:
      cell.rx() = size_ - 1;
      break;
    case Qt::Key_PageUp:
      cell.ry() = 0;
      break;
    case Qt::Key_PageDown:
      cell.ry() = size_ - 1;
      break;
    default:
      return QFrame::keyPressEvent(event);  // typing changes no cell
  }
  MoveCurrent(cell, event->modifiers() & Qt::ShiftModifier);
}

}  // namespace vantrel
