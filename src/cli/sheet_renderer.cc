#include "sheet_renderer.h"

#include <QGuiApplication>
#include <QtGlobal>
#include <cstdio>
#include <cstdlib>

#include "sheet_layout.h"
#include "sheet_output.h"

namespace vantrel {
namespace {

// Qt's notes on its own set-up (no XDG_RUNTIME_DIR, say) are no business of
// the sheet's user; its errors still go to standard error.
void QuietMessages(QtMsgType type, const QMessageLogContext&, const QString& message) {
  if (type == QtCriticalMsg || type == QtFatalMsg) {
    fprintf(stderr, "vantrel-cli: %s\n", qPrintable(message));
  }
}

}  // namespace

RenderedSheet RenderSheetFiles(const std::vector<SheetPuzzle>& puzzles, const SheetOptions& options,
                               SheetFormat format, const std::string& title) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  qInstallMessageHandler(QuietMessages);
  static int argc = 1;
  static char name[] = "vantrel-cli";
  static char* argv[] = {name, nullptr};
  QGuiApplication application(argc, argv);
  const SheetLayout layout = LayOutSheet(puzzles, options);
  return {RenderSheet(layout, format, title), layout.perPage};
}

}  // namespace vantrel
