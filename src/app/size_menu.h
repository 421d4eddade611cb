#pragma once

#include <QObject>

class QAction;
class QActionGroup;
class QMenu;
class QWidget;

namespace vantrel {

// The "Size" submenu at the end of the grid's right-click menu: one entry
// for each puzzle size from "3 x 3" to "8 x 8", the chosen one checked. It
// only remembers the size, for the next new puzzle.
class SizeMenu : public QObject {
  Q_OBJECT

 public:
  explicit SizeMenu(QWidget* grid);

  int Size() const { return size_; }
  // Checks the entry of `size`.
  void SetSize(int size);

  QMenu* Menu() const { return menu_; }
  // The entry of `size`, 3 to 8.
  QAction* Entry(int size) const;

 private:
  QMenu* menu_;
  QActionGroup* entries_;
  int size_ = 0;
};

}  // namespace vantrel
