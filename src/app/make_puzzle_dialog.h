#pragma once

#include <QDialog>
#include <optional>
#include <string>
#include <vector>

#include "dic.h"
#include "puzzle_record.h"
#include "puzzle_setter.h"
#include "word_counts.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace vantrel {

// "Make from my words": a field for each of the setter's words and one for
// the clue, with a verdict under them that follows every edit: what is wrong
// with the words, or the solutions that they give, and when there are
// several, the rival solutions and the swaps that leave one. OK is enabled
// while the words make a puzzle and the clue is one line.
class MakePuzzleDialog : public QDialog {
  Q_OBJECT

 public:
  // `size` words of `size` letters. `dic`, `counts` and `answers` (the words
  // that swaps come from) must outlive the dialog; the rows are shuffled
  // from `seed`.
  MakePuzzleDialog(QWidget* parent, TDic& dic, const WordCounts& counts,
                   const std::vector<std::string>& answers, size_t size, uint64_t seed);

  QLineEdit* Word(size_t index) const { return words_[index]; }
  QLineEdit* Clue() const { return clue_; }
  QLabel* Verdict() const { return verdict_; }
  QPushButton* OkButton() const { return ok_; }

  // The puzzle as the fields stand: rows, words, counts, level and clue.
  // Valid while OK is enabled.
  const PuzzleRecord& Puzzle() const { return puzzle_; }

  // Runs the dialog over `parent`: the puzzle made, or nullopt on Cancel.
  static std::optional<PuzzleRecord> Ask(QWidget* parent, TDic& dic, const WordCounts& counts,
                                         const std::vector<std::string>& answers, size_t size);

 private:
  void updateVerdict();

  PuzzleSetter setter_;
  const WordCounts& counts_;
  const std::vector<std::string>& answers_;
  uint64_t seed_;
  std::vector<QLineEdit*> words_;
  QLineEdit* clue_;
  QLabel* verdict_;
  QPushButton* ok_;
  PuzzleRecord puzzle_;
};

}  // namespace vantrel
