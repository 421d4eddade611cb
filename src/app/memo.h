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
  void ClearLines();

 private:
  bool hasLines_;
};

}  // namespace vantrel
