#pragma once

#include <QDialog>
#include <array>
#include <optional>

#include "puzzle.h"

class QLineEdit;
class QPushButton;

namespace vantrel {

// A dialog of five rows for a puzzle of the user's own, titled "Enter a
// puzzle". A row keeps only letters, lower case taken as capitals, five at
// most; OK is enabled only while every row holds five. Text pasted or typed
// into a row that reads as a puzzle (see ReadPuzzleText) fills all five
// rows, each as an edit that Undo takes back; a text shaped as a puzzle but
// with letters other than A to Z is reported and changes nothing.
class PuzzleDialog : public QDialog {
  Q_OBJECT

 public:
  explicit PuzzleDialog(QWidget* parent = nullptr);

  QLineEdit* Row(int index) const { return rows_[index]; }
  QPushButton* OkButton() const { return ok_; }
  // The rows as they stand; a puzzle once OK is enabled.
  tgrid Rows() const;

  // Runs the dialog over `parent`: the rows entered, or nullopt on Cancel.
  static std::optional<tgrid> Ask(QWidget* parent);

 private:
  void rowEdited(int index, const QString& before, const QString& after);

  std::array<QLineEdit*, 5> rows_;
  std::array<QString, 5> shown_;  // each row's text before its latest edit
  bool filling_ = false;          // the rows are taking a pasted puzzle
  QPushButton* ok_;
};

}  // namespace vantrel
