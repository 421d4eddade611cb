#include "show_mode.h"

#include <QWidget>

namespace vantrel {

void ShowAsStarted(QWidget& window, const QStringList& arguments) {
  if (arguments.contains(QStringLiteral("-iconic"))) {
    window.showMinimized();
  } else {
    window.show();
    window.activateWindow();  // also where no window manager hands out the focus
  }
}

}  // namespace vantrel
