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

void TMemo::AddParagraphs(QStringView paragraphs) {
  if (paragraphs.isEmpty()) return;
  // The first paragraph takes the empty document's one block.
  if (!hasLines_ && document()->isEmpty()) paragraphs = paragraphs.sliced(1);
  hasLines_ = true;
  const QString text = paragraphs.toString();
  QTextCursor cursor(document());
  cursor.movePosition(QTextCursor::End);
  // The program's lines are no edit of the user's for Undo to take back.
  document()->setUndoRedoEnabled(false);
  cursor.insertText(text);  // a line feed starts a block; a line separator breaks a line in one
  document()->setUndoRedoEnabled(true);
}

void TMemo::ClearLines() {
  clear();
  hasLines_ = false;
}

}  // namespace vantrel
