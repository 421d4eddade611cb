#pragma once

#include <QPlainTextEdit>

namespace vantrel {

// A multi-line text box that the program fills line by line. Every added line
// shows as a line of its own, an empty first line included.
class TMemo : public QPlainTextEdit {
  Q_OBJECT

 public:
  explicit TMemo(const QStringList& lines, QWidget* parent = nullptr);

  void AddLine(const QString& line);
  // Appends `paragraphs`, each begun by a line feed and its lines broken by
  // line separators, in one edit of the document: the same lines as AddLine
  // of each line in turn, since the plain text reads a line separator as a
  // line break. A paragraph costs the document far more than a line of one.
  void AddParagraphs(QStringView paragraphs);
  void ClearLines();

 private:
  bool hasLines_;
};

}  // namespace vantrel
