/*
 * Reads the command line, answers help and version requests on the console, and otherwise builds
 * the window, installs its prompts, starts the puzzle and runs the event loop. An unknown argument
 * ends the program with status 2.
 */
#include <QApplication>
#include <iostream>

#include "main_window.h"
#include "prompts.h"
#include "qt_prompts.h"
#include "show_mode.h"
#include "start_options.h"
#include "udict.h"

int main(int argc, char* argv[]) {
  // Parsed before QApplication exists, so that help and version need no display. Qt's own options
  // are still in argv, so unknown arguments are judged only after the second parse.
  const vantrel::StartOptions early = vantrel::ParseStartOptions({argv, argv + argc});
  if (early.help) {
    std::cout << vantrel::StartUsage();
    return 0;
  }
  if (early.version) {
    std::cout << vantrel::VersionText() << '\n';
    return 0;
  }
  // Positions, sizes and fonts are in pixels, the same on every screen.
  qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
  QApplication app(argc, argv);  // takes Qt's own options out of argv
  QApplication::setApplicationName(QStringLiteral("Vantrel"));
  const vantrel::StartOptions options = vantrel::ParseStartOptions({argv, argv + argc});
  if (!options.unknown.empty()) {
    std::cerr << "Vantrel: " << options.unknown.front() << " is neither an option nor a value\n"
              << vantrel::StartUsage();
    return 2;
  }

  // Declared before the prompts, which are given its form: locals are destroyed in reverse order,
  // so the window outlives them.
  vantrel::MainWindow window(vantrel::MainDic);
  vantrel::TForm1& Form1 = *window.Form1;
  vantrel::QtPrompts prompts(&Form1);
  vantrel::InstallPrompts(&prompts);
  Form1.StartWith(vantrel::StartPuzzle(options));
  vantrel::ShowAsStarted(window, QApplication::arguments());
  return QApplication::exec();
}
