#include <QApplication>
#include <iostream>

#include "prompts.h"
#include "qt_prompts.h"
#include "show_mode.h"
#include "start_options.h"
#include "u_vantrel1.h"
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

  vantrel::TForm1 Form1(vantrel::MainDic);
  vantrel::QtPrompts prompts(&Form1);
  vantrel::InstallPrompts(&prompts);
  Form1.StartWith(vantrel::StartPuzzle(options));
  vantrel::ShowAsStarted(Form1, QApplication::arguments());
  return QApplication::exec();
}
