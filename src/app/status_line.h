#pragma once

#include <QStatusBar>

class QLabel;

namespace vantrel {

class TDic;
class TForm1;

// The window's status bar: what the last search found, or how far the
// running search or dictionary load has got, on the left; the dictionary's file name and word count
// and the puzzle's size on the right.
class StatusLine : public QStatusBar {
  Q_OBJECT

 public:
  StatusLine(TForm1& form, const TDic& dic, QWidget* parent);

  QLabel* Search;
  QLabel* Dictionary;
  QLabel* PuzzleSize;

  // "No solution", "1 solution", "12,345 solutions".
  static QString Solutions(int count);
  // "Loading Full.Dic… 40 %"; "Loading words… 12 MiB" when the size is not
  // known.
  static QString Loading(const QString& name, quint64 bytesRead, quint64 size);

 private:
  void showPuzzle();

  TForm1& form_;
  const TDic& dic_;
  QString beforeLoad_;  // the left part's text when the running load began
};

}  // namespace vantrel
