#pragma once

#include <QDialog>
#include <array>
#include <optional>

#include "puzzle.h"

class QFormLayout;
class QLineEdit;
class QPushButton;
class QSpinBox;

namespace vantrel {

// A dialog for a puzzle of the user's own, titled "Enter a puzzle": a size
// chooser (3 to 8) and as many rows. A row keeps only letters, lower case
// taken as capitals, as many as the size at most; OK is enabled only while
// every row is full. Text pasted or typed into a row that reads as a puzzle
// of N rows (N from 3 to 8; see ReadPuzzleText) makes the size N and fills
// all the rows, each as an edit that Undo takes back; a text shaped as a
// puzzle but with letters other than A to Z is reported and changes nothing.
// A smaller size cuts the rows.
class PuzzleDialog : public QDialog {
  Q_OBJECT

 public:
  explicit PuzzleDialog(QWidget* parent = nullptr, int size = kDefaultPuzzleSize);

  QLineEdit* Row(int index) const { return rows_[index]; }
  QSpinBox* SizeBox() const { return size_; }
  QPushButton* OkButton() const { return ok_; }
  // The rows of the chosen size as they stand; a puzzle once OK is enabled.
  tgrid Rows() const;

  // Runs the dialog over `parent`, starting at `size`: the rows entered, or
  // nullopt on Cancel.
  static std::optional<tgrid> Ask(QWidget* parent, int size = kDefaultPuzzleSize);

 private:
  int Size() const;
  void rowEdited(int index, const QString& before, const QString& after);
  void sizeChanged(int size);
  // Enables OK when every row of the size is full.
  void updateOk();

  QFormLayout* form_;
  QSpinBox* size_;
  std::array<QLineEdit*, kMaxPuzzleSize> rows_;
  std::array<QString, kMaxPuzzleSize> shown_;  // each row's text before its latest edit
  bool filling_ = false;                       // the rows are taking a pasted puzzle
  QPushButton* ok_;
};

}  // namespace vantrel
