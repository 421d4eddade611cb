#pragma once

#include <QAccessibleWidget>
#include <QPointer>
#include <vector>

namespace vantrel {

class TStringGrid;

// The string grid to accessibility clients: a table of its cells, each a
// child named by its letter and place ("A, row 1, column 1"). While the grid
// has the focus, the current cell is the focused child, and each move of it
// is reported as a focus event.
class GridAccessible : public QAccessibleWidget, public QAccessibleTableInterface {
 public:
  explicit GridAccessible(TStringGrid* grid);
  ~GridAccessible() override;

  TStringGrid* Grid() const;
  QAccessibleInterface* CellAt(int row, int column) const;

  // QAccessibleInterface
  QString text(QAccessible::Text t) const override;
  int childCount() const override;
  QAccessibleInterface* child(int index) const override;
  int indexOfChild(const QAccessibleInterface* child) const override;
  QAccessibleInterface* focusChild() const override;
  void* interface_cast(QAccessible::InterfaceType type) override;

  // QAccessibleTableInterface
  QAccessibleInterface* caption() const override { return nullptr; }
  QAccessibleInterface* summary() const override { return nullptr; }
  QAccessibleInterface* cellAt(int row, int column) const override { return CellAt(row, column); }
  int selectedCellCount() const override;
  QList<QAccessibleInterface*> selectedCells() const override;
  QString columnDescription(int column) const override;
  QString rowDescription(int row) const override;
  int columnCount() const override;
  int rowCount() const override;
  int selectedColumnCount() const override { return 0; }
  int selectedRowCount() const override { return 0; }
  QList<int> selectedColumns() const override { return {}; }
  QList<int> selectedRows() const override { return {}; }
  bool isColumnSelected(int) const override { return false; }
  bool isRowSelected(int) const override { return false; }
  bool selectRow(int) override { return false; }
  bool selectColumn(int) override { return false; }
  bool unselectRow(int) override { return false; }
  bool unselectColumn(int) override { return false; }
  void modelChange(QAccessibleTableModelChangeEvent*) override {}

 private:
  void reportCurrentCell() const;

  // One interface per cell, made when first asked for and registered with
  // QAccessible, which hands out their ids; row by row.
  mutable std::vector<QAccessible::Id> cells_;
};

}  // namespace vantrel
