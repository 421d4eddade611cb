// Starts the window as the program does and exits as soon as its dictionary
// is loaded and the puzzle is in the grid: timed as a whole process, the time
// from the start of the window to a loaded dictionary. It prints the
// milliseconds from showing the window to that point, the part that the
// dictionary's load takes besides starting Qt.
//
//   window_start     (exit 0 once loaded; 1 when no dictionary was loaded)

#include <QApplication>
#include <QElapsedTimer>
#include <cstdio>

#include "prompts.h"
#include "qt_prompts.h"
#include "show_mode.h"
#include "u_vantrel1.h"
#include "udict.h"

int main(int argc, char* argv[]) {
  qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Vantrel"));

  vantrel::TForm1 form(vantrel::MainDic);
  vantrel::QtPrompts prompts(&form);
  vantrel::InstallPrompts(&prompts);
  QElapsedTimer waited;
  waited.start();
  vantrel::ShowAsStarted(form, QApplication::arguments());

  // The window loads the dictionary on its first activation and then fills
  // the grid in the same step.
  while (form.StringGrid1->Cell(0, 0).isEmpty()) {
    if (waited.elapsed() > 60000) {
      std::fprintf(stderr, "window_start: the window did not set up within a minute\n");
      return 1;
    }
    QCoreApplication::processEvents();
  }
  const double shownToLoaded = static_cast<double>(waited.nsecsElapsed()) / 1e6;
  if (vantrel::MainDic.WordCount == 0) {
    std::fprintf(stderr, "window_start: no dictionary was loaded\n");
    return 1;
  }
  std::printf("%.3f\n", shownToLoaded);
  return 0;
}
