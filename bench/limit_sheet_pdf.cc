// The yardstick for vantrel-cli sheet: a minimal QPdfWriter loop that writes
// the same pages for a collection (each puzzle's page, then each key's page:
// name and date lines, the rules, the title, the grid, the answer boxes, the
// footer; the key's grid with tints and numbers, and the words) at fixed
// places, with no layout of its own, and writes the PDF to a file.
//
//   limit_sheet_pdf COLLECTION OUT.pdf

#include <QBuffer>
#include <QFile>
#include <QGuiApplication>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <cstdio>
#include <map>
#include <string>
#include <utility>

#include "collection_file.h"

namespace {

constexpr double kMm = 600 / 25.4;  // dots of the writer's 600 dpi

// Each size's font made once.
const QFont& Font(double points, bool bold = false) {
  static std::map<std::pair<double, bool>, QFont> fonts;
  auto [at, made] = fonts.try_emplace({points, bold});
  if (!made) return at->second;
  QFont& font = at->second;
  font.setFamily(QStringLiteral("DejaVu Sans"));
  font.setPointSizeF(points);
  font.setBold(bold);
  // As the sheet sets its type: unhinted and without ligatures.
  font.setHintingPreference(QFont::PreferNoHinting);
  font.setStyleStrategy(QFont::PreferNoShaping);
  return font;
}

void Page(QPainter& painter, const vantrel::PuzzleRecord& puzzle, int number, bool key) {
  const int n = static_cast<int>(puzzle.rows.size());
  const double box = 12 * kMm, left = 105 * kMm - n * box / 2, top = 45 * kMm;
  painter.setFont(Font(10));
  if (!key) {
    painter.drawText(QPointF(12 * kMm, 18 * kMm), QStringLiteral("Name"));
    painter.drawLine(QPointF(24 * kMm, 18 * kMm), QPointF(130 * kMm, 18 * kMm));
    painter.drawText(QPointF(136 * kMm, 18 * kMm), QStringLiteral("Date"));
    painter.drawLine(QPointF(148 * kMm, 18 * kMm), QPointF(198 * kMm, 18 * kMm));
    painter.drawText(QRectF(12 * kMm, 22 * kMm, 186 * kMm, 15 * kMm), Qt::TextWordWrap,
                     QStringLiteral("Find five words of five letters hidden in the grid of 5 x 5 "
                                    "letters. Each word takes one letter from every row, from the "
                                    "top row down, and the five words together use every letter "
                                    "of the grid once. Write them in the boxes below it."));
  }
  painter.setFont(Font(16, true));
  painter.drawText(QRectF(12 * kMm, 37 * kMm, 186 * kMm, 8 * kMm), Qt::AlignCenter,
                   QStringLiteral("Vantrel puzzle %1").arg(number));
  for (int r = 0; r < n; ++r) {
    for (int c = 0; c < n; ++c) {
      const QRectF cell(left + c * box, top + r * box, box, box);
      if (key) painter.fillRect(cell, QColor(224, 240, 255));
      painter.drawRect(cell);
      painter.setFont(Font(18));
      painter.drawText(cell, Qt::AlignCenter, QString(QChar(puzzle.rows[r][c])));
      if (key) {
        painter.setFont(Font(7, true));
        painter.drawText(cell.adjusted(kMm, kMm, 0, 0), Qt::AlignLeft | Qt::AlignTop,
                         QString::number(c + 1));
      }
      if (!key)
        painter.drawRect(QRectF(105 * kMm - n * 4 * kMm + c * 8 * kMm,
                                top + n * box + 4 * kMm + r * 10.5 * kMm, 8 * kMm, 8 * kMm));
    }
  }
  painter.setFont(Font(10, true));
  QString words;
  for (const std::string& word : puzzle.words) words += QString::fromStdString(word) + "   ";
  if (key)
    painter.drawText(QRectF(12 * kMm, top + n * box + 3 * kMm, 186 * kMm, 6 * kMm), Qt::AlignCenter,
                     words);
  painter.setFont(Font(7.5));
  QStringList rows;
  for (const std::string& row : puzzle.rows) rows << QString::fromStdString(row);
  painter.drawText(QRectF(12 * kMm, 200 * kMm, 186 * kMm, 5 * kMm), Qt::AlignCenter,
                   QStringLiteral("Rows ") + rows.join(','));
  painter.drawText(QRectF(12 * kMm, 280 * kMm, 186 * kMm, 5 * kMm), Qt::AlignCenter,
                   QStringLiteral("Page %1").arg(number));
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: limit_sheet_pdf COLLECTION OUT.pdf\n");
    return 2;
  }
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  const vantrel::Collection collection = vantrel::ReadCollection(argv[1]);
  QBuffer buffer;
  buffer.open(QIODevice::WriteOnly);
  {
    QPdfWriter writer(&buffer);
    writer.setPageSize(QPageSize(QPageSize::A4));
    writer.setPageMargins(QMarginsF(0, 0, 0, 0));
    writer.setResolution(600);
    QPainter painter(&writer);
    int page = 0;
    for (bool key : {false, true}) {
      for (const vantrel::PuzzleRecord& puzzle : collection.puzzles) {
        if (page++ > 0) writer.newPage();
        Page(painter, puzzle, page, key);
      }
    }
  }
  QFile out(QString::fromLocal8Bit(argv[2]));
  if (!out.open(QIODevice::WriteOnly) || out.write(buffer.data()) != buffer.size()) return 1;
  return 0;
}
