#include "scroll_into_view.h"

#include <QApplication>
#include <QScrollArea>
#include <QScrollBar>

namespace vantrel {
namespace {

// The scroll value that shows the span [start, start + length) of the
// content in a view of `view` pixels that now shows from `value` on.
int ValueShowing(int value, int view, int start, int length) {
  if (length > view || start < value) return start;
  if (start + length > value + view) return start + length - view;
  return value;
}

}  // namespace

void ScrollIntoView(QScrollArea* area, QWidget* child) {
  const QRect bounds(child->mapTo(area->widget(), QPoint(0, 0)), child->size());
  const QSize view = area->viewport()->size();
  QScrollBar* across = area->horizontalScrollBar();
  QScrollBar* down = area->verticalScrollBar();
  across->setValue(ValueShowing(across->value(), view.width(), bounds.x(), bounds.width()));
  down->setValue(ValueShowing(down->value(), view.height(), bounds.y(), bounds.height()));
}

void KeepFocusInView(QScrollArea* area) {
  QObject::connect(qApp, &QApplication::focusChanged, area, [area](QWidget*, QWidget* now) {
    if (now != nullptr && area->widget() != nullptr && area->widget()->isAncestorOf(now)) {
      ScrollIntoView(area, now);
    }
  });
}

}  // namespace vantrel
