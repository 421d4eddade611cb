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
  // The same lines as AddLine for each line of each group, in one edit of
  // the document; each group takes one paragraph, its lines broken by line
  // separators, which the plain text reads as line breaks. A paragraph costs
  // the document far more than a line of one.
  void AddLineGroups(const QList<QStringList>& groups);
  void ClearLines();

 private:
  bool hasLines_;
};

}  // namespace vantrel
