/*
 * Splits a text into rows and tests their shape before their alphabet, so that only a text of the
 * right shape can be reported as unreadable.
 */
#include "puzzle_text.h"

#include <QRegularExpression>
#include <QStringList>
#include <algorithm>

namespace vantrel {
namespace {

bool AllLetters(const QString& part) {
  return std::all_of(part.begin(), part.end(), [](QChar c) { return c.isLetter(); });
}

bool AllAsciiLetters(const QString& part) {
  return std::all_of(part.begin(), part.end(), [](QChar c) {
    // Tests the capital, as the rows are stored in capitals: a dotless i passes because its
    // capital is I.
    const QChar upper = c.toUpper();
    return upper >= QLatin1Char('A') && upper <= QLatin1Char('Z');
  });
}

}  // namespace

PuzzleText ReadPuzzleText(const QString& text, int size) {
  static const QRegularExpression separators(QStringLiteral("[\\s,;]+"));
  // A text without a tab comes back whole.
  const QString rowsField = text.section(QLatin1Char('\t'), 0, 0);
  QStringList parts = rowsField.trimmed().split(separators, Qt::SkipEmptyParts);
  // With size 5, a single part of 25 letters is cut at 0, 5, 10, 15 and 20.
  if (parts.size() == 1 && parts[0].size() == size * size) {
    const QString run = parts[0];
    parts.clear();
    for (int row = 0; row < size; ++row) parts << run.mid(row * size, size);
  }
  PuzzleText result;
  if (parts.size() != size) return result;
  for (const QString& part : parts) {
    if (part.size() != size || !AllLetters(part)) return result;
  }
  if (!std::all_of(parts.begin(), parts.end(), AllAsciiLetters)) {
    result.kind = PuzzleText::kUnreadable;
    return result;
  }
  result.kind = PuzzleText::kPuzzle;
  for (const QString& part : parts) result.rows.push_back(part.toUpper().toStdString());
  return result;
}

}  // namespace vantrel
