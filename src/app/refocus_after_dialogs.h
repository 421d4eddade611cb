#pragma once

class QWidget;

namespace vantrel {

// From now on, when a modal dialog over `window` closes and leaves no window
// active, `window` is made active again, so that its keys and shortcuts
// answer at once. A window manager does this itself; without one (a bare X
// server) the window would stay inactive until it was clicked.
void RefocusAfterDialogs(QWidget* window);

}  // namespace vantrel
