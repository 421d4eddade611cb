/*
 * Keeps the checked menu entry and size_ in step, whichever of a click and SetSize picks the size.
 */
#include "size_menu.h"

#include <QAction>
#include <QActionGroup>
#include <QMenu>
#include <QWidget>

#include "puzzle.h"

namespace vantrel {

SizeMenu::SizeMenu(QWidget* grid) : QObject(grid) {
  menu_ = new QMenu(QStringLiteral("Size"), grid);
  entries_ = new QActionGroup(this);
  for (int size = kMinPuzzleSize; size <= kMaxPuzzleSize; ++size) {
    QAction* entry = menu_->addAction(QStringLiteral("%1 x %1").arg(size));
    entry->setCheckable(true);
    entry->setData(size);
    entries_->addAction(entry);
    connect(entry, &QAction::triggered, this, [this, size] { size_ = size; });
  }
  grid->addAction(menu_->menuAction());
  SetSize(kDefaultPuzzleSize);
}

void SizeMenu::SetSize(int size) {
  size_ = size;
  Entry(size)->setChecked(true);
}

// Entries were added in ascending order, so size 5 is at index 5 - 3 = 2; a size outside the range
// would index outside the list.
QAction* SizeMenu::Entry(int size) const { return entries_->actions()[size - kMinPuzzleSize]; }

}  // namespace vantrel
