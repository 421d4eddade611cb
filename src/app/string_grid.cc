#include "string_grid.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <algorithm>

namespace vantrel {
namespace {

constexpr int kPitchX = TStringGrid::DefaultColWidth + TStringGrid::GridLineWidth;
constexpr int kPitchY = TStringGrid::DefaultRowHeight + TStringGrid::GridLineWidth;

}  // namespace

TStringGrid::TStringGrid(QWidget* parent) : QFrame(parent) {
  setFrameStyle(QFrame::WinPanel | QFrame::Sunken);
  setFocusPolicy(Qt::StrongFocus);
  setBackgroundRole(QPalette::Base);
  setAutoFillBackground(true);
}

QString TStringGrid::Cell(int col, int row) const { return cells_[row][col]; }

void TStringGrid::SetCell(int col, int row, const QString& text) {
  cells_[row][col] = text;
  update(CellRect(col, row).translated(contentsRect().topLeft()));
}

QRect TStringGrid::Selection() const {
  return QRect(QPoint(std::min(anchor_.x(), current_.x()), std::min(anchor_.y(), current_.y())),
               QPoint(std::max(anchor_.x(), current_.x()), std::max(anchor_.y(), current_.y())));
}

QRect TStringGrid::CellRect(int col, int row) const {
  return QRect(col * kPitchX, row * kPitchY, DefaultColWidth, DefaultRowHeight);
}

QSize TStringGrid::sizeHint() const {
  const int edge = 2 * frameWidth();
  return QSize(ColCount * kPitchX + edge, RowCount * kPitchY + edge);
}

TGridDrawState TStringGrid::StateOf(int col, int row) const {
  TGridDrawState state;
  if (Selection().contains(col, row)) state |= gdSelected;
  if (QPoint(col, row) == current_ && window()->focusWidget() == this) state |= gdFocused;
  return state;
}

void TStringGrid::paintEvent(QPaintEvent* event) {
  QFrame::paintEvent(event);  // the sunken edge
  QPainter painter(this);
  painter.setClipRect(contentsRect());
  painter.translate(contentsRect().topLeft());
  const QRect cellsArea(0, 0, ColCount * kPitchX, RowCount * kPitchY);
  painter.fillRect(cellsArea, palette().color(QPalette::Mid));  // the grid lines

  canvas_ = &painter;
  for (int row = 0; row < RowCount; ++row) {
    for (int col = 0; col < ColCount; ++col) {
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
  painter.drawRect(rect.adjusted(0, 0, -1, -1));
  painter.restore();
}

QPoint TStringGrid::CellAt(QPoint widgetPos) const {
  const QPoint p = widgetPos - contentsRect().topLeft();
  return QPoint(std::clamp(p.x() / kPitchX, 0, ColCount - 1),
                std::clamp(p.y() / kPitchY, 0, RowCount - 1));
}

void TStringGrid::MoveCurrent(QPoint cell, bool extend) {
  cell.setX(std::clamp(cell.x(), 0, ColCount - 1));
  cell.setY(std::clamp(cell.y(), 0, RowCount - 1));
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
  MoveCurrent(CellAt(event->position().toPoint()), true);
}

void TStringGrid::keyPressEvent(QKeyEvent* event) {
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
      cell.rx() = ColCount - 1;
      break;
    case Qt::Key_PageUp:
      cell.ry() = 0;
      break;
    case Qt::Key_PageDown:
      cell.ry() = RowCount - 1;
      break;
    default:
      return QFrame::keyPressEvent(event);  // typing changes no cell
  }
  MoveCurrent(cell, event->modifiers() & Qt::ShiftModifier);
}

}  // namespace vantrel
