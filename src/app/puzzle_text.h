#pragma once

#include <QString>
#include <string>
#include <vector>

namespace vantrel {

// What a text pasted into the puzzle dialog says about a puzzle of `size`
// rows of `size` letters.
struct PuzzleText {
  enum Kind {
    kPuzzle,      // `rows` holds the puzzle, in capitals
    kUnreadable,  // shaped as a puzzle, but with letters other than A to Z
    kNone,        // no puzzle: an ordinary edit of one row
  };
  Kind kind = kNone;
  std::vector<std::string> rows;
};

// Reads `text` as `size` groups of `size` letters separated by blanks, line
// breaks, commas or semicolons ("ABGTW UARLP APTLA SIILC PESHN"), or as one
// run of size x size letters, row after row. Of a line of `vantrel-cli
// generate --answers`, the rows before its first tab count.
PuzzleText ReadPuzzleText(const QString& text, int size);

}  // namespace vantrel
