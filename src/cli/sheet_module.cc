// The sheet renderer module that vantrel-cli's sheet command loads: it lays
// out and paints the sheet with Qt, on the offscreen platform unless
// QT_QPA_PLATFORM names another, so that no display is needed.

#include "sheet_module.h"

#include <QGuiApplication>
#include <QtGlobal>
#include <cstdio>
#include <cstdlib>
#include <exception>

#include "sheet_layout.h"
#include "sheet_output.h"

namespace {

// Qt's notes on its own set-up (no XDG_RUNTIME_DIR, say) are no business of
// the sheet's user; its errors still go to standard error.
void QuietMessages(QtMsgType type, const QMessageLogContext&, const QString& message) {
  if (type == QtCriticalMsg || type == QtFatalMsg) {
    fprintf(stderr, "vantrel-cli: %s\n", qPrintable(message));
  }
}

}  // namespace

extern "C" __attribute__((visibility("default"))) void VantrelRenderSheet(
    const vantrel::SheetRequest& request, vantrel::SheetRendering& rendering) {
  try {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    qInstallMessageHandler(QuietMessages);
    static int argc = 1;
    static char name[] = "vantrel-cli";
    static char* argv[] = {name, nullptr};
    QGuiApplication application(argc, argv);
    const vantrel::SheetLayout layout = vantrel::LayOutSheet(request.puzzles, request.options);
    rendering.files = vantrel::RenderSheet(layout, request.format, request.title);
    rendering.perPage = layout.perPage;
  } catch (const std::exception& error) {
    rendering.files.clear();
    rendering.error = error.what();
  }
}
