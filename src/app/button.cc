/*
 * Clicks the button on an unmodified Enter and passes every other key to QPushButton.
 */
#include "button.h"

#include <QKeyEvent>

namespace vantrel {

void TButton::keyPressEvent(QKeyEvent* event) {
  const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
  // The numeric pad's Enter arrives with KeypadModifier set.
  const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
  if (enter && modifiers == Qt::NoModifier) {
    click();
    return;
  }
  QPushButton::keyPressEvent(event);
}

}  // namespace vantrel
