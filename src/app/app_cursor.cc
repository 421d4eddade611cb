#include "app_cursor.h"

#include <QApplication>
#include <QCursor>

#include "prompts.h"

namespace vantrel {
namespace {

int shape = crDefault;
unsigned setCount = 0;  // how many times SetAppCursor was called

// Shows `newShape` with at most one override cursor of our own on Qt's stack.
void Apply(int newShape) {
  const bool wait = newShape == crHourGlass;
  const bool hadWait = shape == crHourGlass;
  shape = newShape;
  if (wait && !hadWait) {
    QApplication::setOverrideCursor(Qt::WaitCursor);
  } else if (!wait && hadWait) {
    QApplication::restoreOverrideCursor();
  }
}

}  // namespace

int AppCursor() { return shape; }

void SetAppCursor(int newShape) {
  ++setCount;
  Apply(newShape);
}

ModalBoxCursor::ModalBoxCursor() : before_(shape), setsBefore_(setCount) { Apply(crDefault); }

ModalBoxCursor::~ModalBoxCursor() { Apply(setCount == setsBefore_ ? before_ : crDefault); }

}  // namespace vantrel
