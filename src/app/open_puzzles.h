#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "puzzle_record.h"

class QWidget;

namespace vantrel {

// The puzzles of a collection file opened in the window, and which of them
// is shown. Never empty.
class OpenedCollection {
 public:
  // `puzzles` must not be empty; the first is shown.
  OpenedCollection(std::string name, std::vector<PuzzleRecord> puzzles);

  const PuzzleRecord& Current() const { return puzzles_[index_]; }
  // Moves to the next or the previous puzzle; false, staying, at either end.
  bool Next();
  bool Previous();
  // Where the shown puzzle is: "Puzzle 2 of 7 in NAME."
  std::string Place() const;

 private:
  std::string name_;
  std::vector<PuzzleRecord> puzzles_;
  size_t index_ = 0;
};

// Asks for a collection file in a file dialog titled "Open puzzles" and reads
// it. Lines that could not be read, and puzzles of a size that `shows`
// refuses, are reported in one message box, and the rest is opened. nullopt
// when the dialog is cancelled or the file holds no puzzle to show (which a
// message says). Throws FileError when the file cannot be read.
std::optional<OpenedCollection> OpenPuzzles(QWidget* parent,
                                            const std::function<bool(size_t size)>& shows);

}  // namespace vantrel
