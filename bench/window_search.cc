// Opens the window over DICT with the puzzle ROWS, lists the possible words
// and clicks "Search for solutions": prints the seconds from the click to the
// last solution shown in the memo, and the longest time in milliseconds
// between two turns of the event loop while the search ran, on one line.
// The number of solutions shown goes to standard error.
//
//   window_search DICT ROWS     (exit 1 when the window cannot be set up)

#include <QApplication>
#include <QElapsedTimer>
#include <QTest>
#include <algorithm>
#include <cstdio>

#include "dic.h"
#include "prompts.h"
#include "puzzle_rows.h"
#include "qt_prompts.h"
#include "u_vantrel1.h"
#include "window_bench.h"

int main(int argc, char* argv[]) {
  qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
  QApplication app(argc, argv);
  const QStringList args = QApplication::arguments();
  if (args.size() != 3) {
    std::fprintf(stderr, "usage: window_search DICT ROWS\n");
    return 1;
  }
  const std::optional<vantrel::tgrid> rows = vantrel::ParseRows(args[2].toStdString());
  if (!rows) {
    std::fprintf(stderr, "window_search: %s is not a puzzle\n", qPrintable(args[2]));
    return 1;
  }
  // A program folder of its own, whose settings name DICT.
  QTemporaryDir programDir;
  if (!vantrel::NameLargeDictionary(programDir, args[1])) return 1;

  vantrel::TDic dic(false, (programDir.path() + "/").toStdString());
  vantrel::TForm1 form(dic);
  vantrel::QtPrompts prompts(&form);
  vantrel::InstallPrompts(&prompts);
  form.Solver.SetPuzzle(*rows);
  form.show();
  form.activateWindow();
  QElapsedTimer waited;
  waited.start();
  while (form.StringGrid1->Cell(0, 0).isEmpty()) {
    if (waited.elapsed() > 60000) break;
    QCoreApplication::processEvents();
  }
  if (dic.WordCount() == 0) {
    std::fprintf(stderr, "window_search: the window did not load %s\n", qPrintable(args[1]));
    return 1;
  }
  vantrel::SilentSolverView silent;
  form.Solver.FindPossibleWords(dic, silent);
  form.SearchBtn->setEnabled(true);
  QCoreApplication::processEvents();

  vantrel::EventLoopGaps gaps;
  gaps.Start();
  QTest::mouseClick(form.SearchBtn, Qt::LeftButton);
  form.Memo1->viewport()->repaint();
  const qint64 total = gaps.Stop();

  const qsizetype shown =
      form.Memo1->toPlainText().split(QLatin1Char('\n')).count(QStringLiteral("Solution!"));
  std::fprintf(stderr, "window_search: %lld solutions shown\n", static_cast<long long>(shown));
  std::printf("%.3f %.1f\n", static_cast<double>(total) / 1e9,
              static_cast<double>(gaps.LongestNanoseconds()) / 1e6);
  return 0;
}
