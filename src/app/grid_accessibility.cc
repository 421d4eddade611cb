/*
 * Presents a TStringGrid to accessibility clients as a table with one child per cell.
 * GridAccessible makes a cell's interface when it is first asked for and keeps its QAccessible id;
 * the cell copies nothing from the grid but reads letter, rectangle and selection anew at each
 * call. Cells are numbered row by row, and child, indexOfChild and the id list must agree on that
 * order. A change of current cell, or a FocusIn seen by FocusWatcher, leads to reportCurrentCell,
 * which sends the focus event.
 */
#include "grid_accessibility.h"

#include <QEvent>

#include "accessibility.h"
#include "string_grid.h"

namespace vantrel {
namespace {

// A cell of the grid: its letter and place, its rectangle on screen, and
// whether it is selected or the current cell of a focused grid.
class CellAccessible : public QAccessibleInterface, public QAccessibleTableCellInterface {
 public:
  CellAccessible(GridAccessible* table, int row, int column)
      : table_(table), row_(row), column_(column) {}

  bool isValid() const override { return table_->isValid(); }
  // No QObject stands behind a cell, so it is known to QAccessible by its registered id alone.
  QObject* object() const override { return nullptr; }
  QWindow* window() const override { return table_->window(); }
  QAccessibleInterface* parent() const override { return table_; }
  QAccessibleInterface* child(int) const override { return nullptr; }
  int childCount() const override { return 0; }
  int indexOfChild(const QAccessibleInterface*) const override { return -1; }
  QAccessibleInterface* childAt(int, int) const override { return nullptr; }
  QAccessible::Role role() const override { return QAccessible::Cell; }
  void setText(QAccessible::Text, const QString&) override {}

  // Only the name has text. Places count from 0 in the code and from 1 in the name: an empty cell
  // at row_ 0 and column_ 2 reads "blank, row 1, column 3".
  QString text(QAccessible::Text t) const override {
    if (t != QAccessible::Name) return QString();
    const QString letter = grid()->Cell(column_, row_);
    return QStringLiteral("%1, row %2, column %3")
        .arg(letter.isEmpty() ? QStringLiteral("blank") : letter)
        .arg(row_ + 1)
        .arg(column_ + 1);
  }

  QRect rect() const override {
    // CellRect counts from the corner of the contents rectangle, mapToGlobal from the corner of
    // the widget; the translation makes up the difference.
    const QRect cell = grid()->CellRect(column_, row_).translated(grid()->contentsRect().topLeft());
    return QRect(grid()->mapToGlobal(cell.topLeft()), cell.size());
  }

  QAccessible::State state() const override {
    QAccessible::State state;
    state.focusable = true;
    state.selectable = true;
    state.readOnly = true;
    // CurrentCell holds the column in x and the row in y, the reverse of the order in which CellAt
    // takes them.
    state.focused = grid()->hasFocus() && grid()->CurrentCell() == QPoint(column_, row_);
    state.selected = isSelected();
    state.invisible = !grid()->isVisible();
    return state;
  }

  void* interface_cast(QAccessible::InterfaceType type) override {
    // The cast to the wanted base is needed because the class has two: the second base lies at
    // another address than the object's start, and a void* loses the type that would correct it.
    return type == QAccessible::TableCellInterface
               ? static_cast<QAccessibleTableCellInterface*>(this)
               : nullptr;
  }

  // QAccessibleTableCellInterface
  bool isSelected() const override { return grid()->Selection().contains(column_, row_); }
  QList<QAccessibleInterface*> columnHeaderCells() const override { return {}; }
  QList<QAccessibleInterface*> rowHeaderCells() const override { return {}; }
  int columnIndex() const override { return column_; }
  int rowIndex() const override { return row_; }
  int columnExtent() const override { return 1; }
  int rowExtent() const override { return 1; }
  QAccessibleInterface* table() const override { return table_; }

 private:
  TStringGrid* grid() const { return table_->Grid(); }

  // The table has to outlive the cell, which goes through it for each answer about the grid; the
  // table's destructor deletes the cells it registered.
  GridAccessible* table_;
  int row_;
  int column_;
};

// Reports the grid's focus as its current cell's.
class FocusWatcher : public QObject {
 public:
  FocusWatcher(TStringGrid* grid, std::function<void()> report)
      : QObject(grid), report_(std::move(report)) {
    grid->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::FocusIn) {
      // An event filter runs before the grid handles the event. Queued, the report comes after
      // that, when focusChild can see the grid with its focus settled.
      QMetaObject::invokeMethod(this, report_, Qt::QueuedConnection);
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  std::function<void()> report_;
};

}  // namespace

GridAccessible::GridAccessible(TStringGrid* grid) : QAccessibleWidget(grid, QAccessible::Table) {
  QObject::connect(grid, &TStringGrid::currentCellChanged, grid, [this] { reportCurrentCell(); });
  // The grid is the watcher's parent and deletes it, so no pointer is kept.
  new FocusWatcher(grid, [this] { reportCurrentCell(); });
}

GridAccessible::~GridAccessible() {
  // An id of 0 marks a cell that nobody asked for. The others have no QObject whose end would make
  // QAccessible drop them, so they are deleted here.
  for (QAccessible::Id id : cells_) {
    if (id != 0) QAccessible::deleteAccessibleInterface(id);
  }
}

// The cast holds because the constructor accepts no other kind of widget.
TStringGrid* GridAccessible::Grid() const { return static_cast<TStringGrid*>(widget()); }

int GridAccessible::rowCount() const { return Grid()->RowCount(); }
int GridAccessible::columnCount() const { return Grid()->ColCount(); }

// Returns null for a place outside the grid. Const like the Qt queries that call it, it can still
// fill cells_, which is mutable.
QAccessibleInterface* GridAccessible::CellAt(int row, int column) const {
  if (row < 0 || row >= rowCount() || column < 0 || column >= columnCount()) return nullptr;
  // A cell's place in cells_ depends on the grid's size: a new size starts
  // the cells afresh.
  const size_t cellCount = static_cast<size_t>(rowCount() * columnCount());
  if (cells_.size() != cellCount) {
    for (QAccessible::Id old : cells_) {
      if (old != 0) QAccessible::deleteAccessibleInterface(old);
    }
    cells_.assign(cellCount, 0);
  }
  // A reference, so that a newly registered id lands in the list. In a grid of 5 columns, row 2
  // and column 3 share slot 2 * 5 + 3 = 13.
  QAccessible::Id& id = cells_[static_cast<size_t>(row * columnCount() + column)];
  if (id == 0) {
    id = QAccessible::registerAccessibleInterface(
        new CellAccessible(const_cast<GridAccessible*>(this), row, column));
  }
  return QAccessible::accessibleInterface(id);
}

// A name or description set on the widget takes precedence; the fallbacks are "Puzzle" and the
// tool tip's text.
QString GridAccessible::text(QAccessible::Text t) const {
  switch (t) {
    case QAccessible::Name:
      return widget()->accessibleName().isEmpty() ? QStringLiteral("Puzzle")
                                                  : widget()->accessibleName();
    case QAccessible::Description:
      return widget()->accessibleDescription().isEmpty() ? PlainToolTip(widget())
                                                         : widget()->accessibleDescription();
    default:
      return QAccessibleWidget::text(t);
  }
}

int GridAccessible::childCount() const { return rowCount() * columnCount(); }

QAccessibleInterface* GridAccessible::child(int index) const {
  // This test also guards the division below: a grid without columns has no children, so it
  // returns here for any index. With 5 columns, index 13 gives row 2, column 3.
  if (index < 0 || index >= childCount()) return nullptr;
  return CellAt(index / columnCount(), index % columnCount());
}

int GridAccessible::indexOfChild(const QAccessibleInterface* child) const {
  auto* cell = const_cast<QAccessibleInterface*>(child)->tableCellInterface();
  // A cell of another table would yield a believable index too, hence the look at its parent.
  // `child` itself must not be null.
  if (cell == nullptr || child->parent() != this) return -1;
  return cell->rowIndex() * columnCount() + cell->columnIndex();
}

// Null while the grid lacks the focus, which also keeps reportCurrentCell silent then.
QAccessibleInterface* GridAccessible::focusChild() const {
  if (!Grid()->hasFocus()) return nullptr;
  const QPoint current = Grid()->CurrentCell();
  return CellAt(current.y(), current.x());
}

void* GridAccessible::interface_cast(QAccessible::InterfaceType type) {
  if (type == QAccessible::TableInterface) return static_cast<QAccessibleTableInterface*>(this);
  return QAccessibleWidget::interface_cast(type);
}

// The selection is a rectangle counted in cells, columns across and rows down: 2 columns by 3 rows
// make 6.
int GridAccessible::selectedCellCount() const {
  const QRect selection = Grid()->Selection();
  return selection.width() * selection.height();
}

QList<QAccessibleInterface*> GridAccessible::selectedCells() const {
  QList<QAccessibleInterface*> cells;
  const QRect selection = Grid()->Selection();
  // The bottom and right of a QRect are the last row and column inside it, hence <=. For a null
  // rectangle they lie before top and left, and the list stays empty.
  for (int row = selection.top(); row <= selection.bottom(); ++row) {
    for (int column = selection.left(); column <= selection.right(); ++column) {
      cells << CellAt(row, column);
    }
  }
  return cells;
}

QString GridAccessible::columnDescription(int column) const {
  return QStringLiteral("Column %1").arg(column + 1);
}

QString GridAccessible::rowDescription(int row) const {
  return QStringLiteral("Row %1").arg(row + 1);
}

// Sends the event for the cell, not the grid, so that a client announces the letter and its place.
void GridAccessible::reportCurrentCell() const {
  if (QAccessibleInterface* cell = focusChild()) {
    QAccessibleEvent event(cell, QAccessible::Focus);
    QAccessible::updateAccessibility(&event);
  }
}

}  // namespace vantrel
