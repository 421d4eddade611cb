#pragma once

class QScrollArea;
class QWidget;

namespace vantrel {

// Scrolls `area` so that `child`, a widget inside it, is in view: all of it
// where it fits, else as much as fits from its left and top edges.
void ScrollIntoView(QScrollArea* area, QWidget* child);

// From now on, whatever widget inside `area` takes the keyboard focus (by
// Tab, a click or the program) is scrolled into view.
void KeepFocusInView(QScrollArea* area);

}  // namespace vantrel
