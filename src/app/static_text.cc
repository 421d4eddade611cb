/*
 * Turns a left-button release over the label into clicked; a release outside it emits nothing.
 */
#include "static_text.h"

#include <QMouseEvent>

namespace vantrel {

void TStaticText::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) {
    emit clicked();
  }
  QLabel::mouseReleaseEvent(event);
}

}  // namespace vantrel
