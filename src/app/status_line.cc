/*
 * Keeps three labels up to date from the form's signals. The search label is shared by searches
 * and dictionary loads, so a load puts back the text it found there. The dictionary and size
 * labels change only when a puzzle is set up, which also clears the search label. The constructor
 * connects to the form's Search1 and Load1, so both must exist by then.
 */
#include "status_line.h"

#include <QFileInfo>
#include <QLabel>
#include <QLocale>

#include "u_vantrel1.h"

namespace vantrel {
namespace {

// The fixed English locale groups digits as in 12,345 whatever the system's language.
QString Count(int n) { return QLocale(QLocale::English).toString(n); }

QLabel* NewPart(QWidget* parent, const QString& name) {
  auto* label = new QLabel(parent);
  label->setAccessibleName(name);
  label->setTextFormat(Qt::PlainText);
  return label;
}

}  // namespace

StatusLine::StatusLine(TForm1& form, const TDic& dic, QWidget* parent)
    : QStatusBar(parent), form_(form), dic_(dic) {
  Search = NewPart(this, QStringLiteral("Search"));
  Dictionary = NewPart(this, QStringLiteral("Dictionary"));
  PuzzleSize = NewPart(this, QStringLiteral("Puzzle size"));
  // The stretch gives this part the room that the permanent ones leave.
  addWidget(Search, 1);
  addPermanentWidget(Dictionary);
  addPermanentWidget(PuzzleSize);
  showPuzzle();

  connect(&form, &TForm1::PuzzleSetUp, this, [this] {
    Search->clear();
    showPuzzle();
  });
  connect(form.Search1, &SearchRunner::started, this,
          [this] { Search->setText(QStringLiteral("Searching\u2026")); });
  connect(form.Search1, &SearchRunner::progress, this, [this](int shown) {
    Search->setText(QStringLiteral("Searching\u2026 ") + Count(shown) +
                    (shown == 1 ? QStringLiteral(" solution") : QStringLiteral(" solutions")));
  });
  // Saved at the start, before the reading and progress texts overwrite the label.
  connect(form.Load1, &DictionaryLoad::started, this, [this] { beforeLoad_ = Search->text(); });
  connect(form.Load1, &DictionaryLoad::reading, this,
          [this] { Search->setText(QStringLiteral("Loading dictionary\u2026")); });
  connect(form.Load1, &DictionaryLoad::progress, this,
          [this](const QString& fileName, quint64 bytesRead, quint64 size) {
            Search->setText(Loading(QFileInfo(fileName).fileName(), bytesRead, size));
          });
  connect(form.Load1, &DictionaryLoad::finished, this, [this] { Search->setText(beforeLoad_); });
  connect(form.Search1, &SearchRunner::finished, this, [this](int shown, bool stopped) {
    // Lower case fits the text after the colon: "Search stopped: no solution".
    Search->setText(stopped ? QStringLiteral("Search stopped: ") + Solutions(shown).toLower()
                            : Solutions(shown));
  });
}

QString StatusLine::Solutions(int count) {
  if (count == 0) return QStringLiteral("No solution");
  return Count(count) + (count == 1 ? QStringLiteral(" solution") : QStringLiteral(" solutions"));
}

// 50 of 200 bytes gives "25 %". With size 0, or more bytes read than size, 12,582,912 bytes
// shifted right by 20 gives "12 MiB".
QString StatusLine::Loading(const QString& name, quint64 bytesRead, quint64 size) {
  // A stream tells no size, and a file may grow while it is read.
  const QString amount = size > 0 && bytesRead <= size
                             ? QString::number(bytesRead * 100 / size) + QStringLiteral(" %")
                             : Count(static_cast<int>(bytesRead >> 20)) + QStringLiteral(" MiB");
  return QStringLiteral("Loading ") + name + QStringLiteral("\u2026 ") + amount;
}

void StatusLine::showPuzzle() {
  // A dictionary with a file name but no words still shows its name and "0 words".
  Dictionary->setText(
      dic_.WordCount() == 0 && dic_.FileName.empty()
          ? QStringLiteral("No dictionary")
          : QFileInfo(QString::fromStdString(dic_.FileName)).fileName() + QStringLiteral(": ") +
                Count(dic_.WordCount()) +
                (dic_.WordCount() == 1 ? QStringLiteral(" word") : QStringLiteral(" words")));
  const tgrid& puzzle = form_.Solver.Puzzle();
  PuzzleSize->setText(QStringLiteral("%1 x %2").arg(puzzle[0].size()).arg(std::size(puzzle)));
}

}  // namespace vantrel
