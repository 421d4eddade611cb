// Opens the window over the word list LIST, named as its large dictionary in
// a program folder of its own, and lets its first activation load it: prints
// the seconds from showing the window to the puzzle shown over the loaded
// words, and the longest time in milliseconds between two turns of the event
// loop meanwhile, on one line. The words loaded and the progress texts seen
// in the status line go to standard error.
//
//   window_load LIST     (exit 1 when the window does not load it)

#include <QApplication>
#include <QLabel>
#include <QSet>
#include <algorithm>
#include <cstdio>

#include "dic.h"
#include "main_window.h"
#include "prompts.h"
#include "qt_prompts.h"
#include "window_bench.h"

int main(int argc, char* argv[]) {
  qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
  QApplication app(argc, argv);
  const QStringList args = QApplication::arguments();
  if (args.size() != 2) {
    std::fprintf(stderr, "usage: window_load LIST\n");
    return 1;
  }
  QTemporaryDir programDir;
  if (!vantrel::NameLargeDictionary(programDir, args[1])) return 1;

  vantrel::TDic dic(false, (programDir.path() + "/").toStdString());
  vantrel::MainWindow window(dic);
  vantrel::TForm1& form = *window.Form1;
  vantrel::QtPrompts prompts(&form);
  vantrel::InstallPrompts(&prompts);

  QSet<QString> progressTexts;
  QString lastText;
  qint64 lastChange = 0;
  qint64 longestStep = 0;  // between two changes of the status line's progress
  vantrel::EventLoopGaps gaps([&](qint64 now) {
    const QString status = window.Status->Search->text();
    if (status != lastText && status.endsWith(QLatin1Char('%'))) {
      if (lastText.endsWith(QLatin1Char('%')))
        longestStep = std::max(longestStep, now - lastChange);
      lastChange = now;
      progressTexts.insert(status);
    }
    lastText = status;
  });
  gaps.Start();
  window.show();
  window.activateWindow();
  while (form.StringGrid1->Cell(0, 0).isEmpty() && gaps.Elapsed() < 120000) {
    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
  }
  const qint64 total = gaps.Stop();

  std::fprintf(stderr,
               "window_load: %d words, %lld progress texts, at most %.1f ms apart, the last "
               "%.1f ms before the end\n",
               dic.WordCount(), static_cast<long long>(progressTexts.size()),
               static_cast<double>(longestStep) / 1e6,
               static_cast<double>(total - lastChange) / 1e6);
  if (dic.WordCount() == 0) return 1;
  std::printf("%.3f %.1f\n", static_cast<double>(total) / 1e9,
              static_cast<double>(gaps.LongestNanoseconds()) / 1e6);
  return 0;
}
