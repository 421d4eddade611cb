#pragma once

#include <QStringList>

class QWidget;

namespace vantrel {

// Shows the main window as the process was started: minimised when the
// arguments hold the X toolkit's "-iconic", else at its own place and size
// and active.
void ShowAsStarted(QWidget& window, const QStringList& arguments);

}  // namespace vantrel
