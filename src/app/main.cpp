#include <QApplication>
#include <iostream>

#include "prompts.h"
#include "qt_prompts.h"
#include "show_mode.h"
#include "start_options.h"
#include "main_window.h"
#include "udict.h"

int main(int argc, char* argv[]) {
  const vantrel::StartOptions options = vantrel::ParseStartOptions({argv, argv + argc});
  if (options.version) {
    std::cout << vantrel::VersionText() << '\n';
    return 0;
  }
  // Positions, sizes and fonts are in pixels, the same on every screen.
  qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Vantrel"));

  vantrel::MainWindow window(vantrel::MainDic);
  vantrel::TForm1& Form1 = *window.Form1;
  vantrel::QtPrompts prompts(&Form1);
  vantrel::InstallPrompts(&prompts);
  Form1.Solver.SetPuzzle(vantrel::StartPuzzle(options));
  vantrel::ShowAsStarted(window, QApplication::arguments());
  return QApplication::exec();
}
