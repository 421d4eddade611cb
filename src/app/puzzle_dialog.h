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
// every row is full. Text pasted or typed into a row that holds N groups of
// N letters (N from 3 to 8), separated by blanks, commas or line breaks,
// makes the size N and fills all the rows. A smaller size cuts the rows.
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
  QPushButton* ok_;
};

}  // namespace vantrel
