#include "memo.h"

#include <QTextCursor>

namespace vantrel {

TMemo::TMemo(const QStringList& lines, QWidget* parent)
    : QPlainTextEdit(lines.join(QLatin1Char('\n')), parent), hasLines_(!lines.isEmpty()) {}

// An empty document still holds one empty block, which stands for the first
// line; every later line, empty ones too, gets a block of its own.
void TMemo::AddLine(const QString& line) {
  QTextCursor cursor(document());
  cursor.movePosition(QTextCursor::End);
  if (hasLines_ || !document()->isEmpty()) cursor.insertBlock();
  cursor.insertText(line);
  hasLines_ = true;
}

void TMemo::ClearLines() {
  clear();
  hasLines_ = false;
}

}  // namespace vantrel
