#pragma once

// The printed sheet, laid out once in points (1/72 inch) from the top left of
// the page, for every output to paint alike.
//
// A puzzle page has, within margins of 12 mm: a line for name and date, the
// rules (naming the sizes of the page's puzzles), then 1, 2 or 4 slots (one,
// two stacked, or two by two), and the page number at the foot. A slot holds
// the puzzle's title, its clue, the N x N grid centred in the slot, N answer
// lines of N boxes (in as few columns as the slot's height allows, centred),
// and a footer with the level, the rows and the seed. A key page has the
// heading "Answer key" and slots in the same places, each with the grid in
// which every cell shows the number of the word that uses it, the words, and
// every solution when there are several.
//
// Requires a QGuiApplication, for the fonts.

#include <QLineF>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <vector>

#include "sheet_options.h"
#include "sheet_puzzle.h"

namespace vantrel {

inline constexpr double kPointsPerMm = 72.0 / 25.4;

enum class TextStyle { Plain, Bold, Italic };

// Text drawn in `rect`, with Qt alignment and wrapping `flags`.
struct SheetText {
  QRectF rect;
  QString text;
  double pointSize = 10;
  TextStyle style = TextStyle::Plain;
  int flags = 0;
};

enum class BoxRole { Grid, Answer, Key };

// A square box outlined with `lineWidth`. A grid or key box shows its
// letter; a key box also its word's number in the top left corner and a
// light tint of that word's colour.
struct SheetBox {
  BoxRole role = BoxRole::Grid;
  QRectF rect;
  double lineWidth = 1;
  QString letter;
  double letterSize = 0;
  int word = 0;  // the key's word number, 1 to N; 0 for no mark
};

struct SheetPage {
  std::vector<SheetText> texts;
  std::vector<SheetBox> boxes;
  std::vector<QLineF> lines;  // the rules to write the name and date on
  double lineWidth = 0.75;
};

struct SheetLayout {
  QSizeF pageSize;       // in points
  int perPage = 1;       // as asked, or fewer when the puzzles do not fit that many
  double gridBox = 0;    // the side of a grid box, in points
  double answerBox = 0;  // the side of an answer box, in points
  int puzzlePages = 0;   // the pages before the first key page
  std::vector<SheetPage> pages;
};

// The pages of `puzzles` (each of size 3 to 8, at least one): every puzzle
// page, then, with options.key, every key page, puzzles in the given order.
// When a page cannot hold options.perPage of them, the layout takes 2 or 1
// instead (an 8 x 8 grid does not fit a quarter of the page). Throws
// std::invalid_argument for a puzzle whose grid does not fit a whole page.
SheetLayout LayOutSheet(const std::vector<SheetPuzzle>& puzzles, const SheetOptions& options);

// The page size of `paper`, in points.
QSizeF PaperSize(Paper paper);

}  // namespace vantrel
