/*
 * Turns puzzles into pages of positioned texts, boxes and lines, measuring text but painting
 * nothing. LayOutSheet checks the puzzles, then calls LayOutAt with one pair of puzzles per page
 * and answer box size after another until an attempt fits. LayOutAt builds the pages: a header
 * returns where the slots start, SlotPlaces divides the space below it, and LayOutPuzzle or
 * LayOutKey fills each slot through a SlotWriter. The writer keeps a running y that each part
 * moves down, so the order of calls is the order on the page. One slot that overflows discards the
 * whole attempt.
 */
#include "sheet_layout.h"

#include <QFontMetricsF>
#include <QImage>
#include <algorithm>
#include <optional>
#include <set>
#include <stdexcept>

#include "key_cells.h"
#include "sheet_font.h"

namespace vantrel {
namespace {

constexpr double kMm = kPointsPerMm;
constexpr double kMargin = 12 * kMm;
constexpr double kGutter = 6 * kMm;            // between slots
constexpr double kAnswerColumnGap = 6 * kMm;   // between columns of answer lines
constexpr double kAnswerRowGap = 2.5 * kMm;    // between answer lines
constexpr double kFooterSize = 7.5;            // points, the slot's and the page's footers
constexpr double kPageFooterHeight = 7 * kMm;  // the page number and the space above it

// Type sizes in points, and the space between the parts of a page, of a sheet
// with one puzzle a page, and of one with more.
struct TypeSizes {
  double title, body;
  double gap;  // the unit of space between parts, 1 mm on a page of one puzzle
};
// Two and four puzzles a page share the smaller set, so going from four to two gains room but
// leaves the type as it is.
TypeSizes TypeSizesFor(int perPage) {
  return perPage == 1 ? TypeSizes{16, 10, kMm} : TypeSizes{12, 8.5, 0.7 * kMm};
}

// Measures on a device of 72 dots an inch, where a dot is a point.
const QPaintDevice& PointDevice() {
  // Built on the first call and kept until the program ends, so the reference returned stays valid
  // for every caller.
  static const QImage device = [] {
    QImage image(1, 1, QImage::Format_Mono);
    image.setDotsPerMeterX(2835);  // 72.009 dpi, the nearest whole dots per metre
    image.setDotsPerMeterY(2835);
    return image;
  }();
  return device;
}

QFontMetricsF Metrics(double size, TextStyle style) {
  return QFontMetricsF(SheetFont(size, style), &PointDevice());
}

// The factor adds 15% to the font's own height, which leaves some air around text centred in its
// rectangle.
double LineHeight(double size, TextStyle style = TextStyle::Plain) {
  return Metrics(size, style).height() * 1.15;
}

// The height of 1e6 is far more than any text here needs, so the width alone decides the line
// breaks and the result is the height of the wrapped text. The added point is slack for a painter
// that rounds differently.
double WrappedHeight(const QString& text, double size, TextStyle style, double width) {
  return Metrics(size, style)
             .boundingRect(QRectF(0, 0, width, 1e6), Qt::TextWordWrap, text)
             .height() +
         1;
}

// The range test also guards the index: 3 reads element 0 and 8 reads element 5, the last one.
QString SizeWord(int n) {
  static const char* const kWords[] = {"three", "four", "five", "six", "seven", "eight"};
  return n >= 3 && n <= 8 ? QString::fromLatin1(kWords[n - 3]) : QString::number(n);
}

// The rules of a page whose puzzles have the sizes `sizes`.
QString Rules(const std::set<int>& sizes) {
  // The set holds distinct sizes, so four 5 x 5 puzzles still count as one size and get the
  // specific text, "Find five words of five letters" in a grid of "5 x 5".
  if (sizes.size() == 1) {
    const int n = *sizes.begin();
    const QString word = SizeWord(n);
    return QStringLiteral(
               "Find %1 words of %1 letters hidden in the grid of %2 x %2 letters. Each word "
               "takes one letter from every row, from the top row down, and the %1 words "
               "together use every letter of the grid once. Write them in the boxes below it.")
        .arg(word)
        .arg(n);
  }
  return QStringLiteral(
      "Each grid of N x N letters hides N words of N letters. Each word takes one letter from "
      "every row, from the top row down, and the N words together use every letter of their "
      "grid once. Write them in the boxes below the grid.");
}

// Level and seed are left out when empty, while the rows are present in every footer, as in "Rows
// ABC,DEF,GHI".
QString Footer(const SheetPuzzle& puzzle) {
  QStringList parts;
  if (!puzzle.level.empty())
    parts << QStringLiteral("Level ") + QString::fromStdString(puzzle.level);
  QStringList rows;
  for (const std::string& row : puzzle.rows) rows << QString::fromStdString(row);
  parts << QStringLiteral("Rows ") + rows.join(',');
  if (!puzzle.seed.empty()) parts << QStringLiteral("Seed ") + QString::fromStdString(puzzle.seed);
  return parts.join(QStringLiteral("   \u00b7   "));
}

// The numbered form sets three spaces between words because one already follows each number: "1
// CAT   2 DOG" against "CAT DOG".
QString WordsLine(const std::vector<std::string>& words, bool numbered) {
  QStringList parts;
  for (size_t i = 0; i < words.size(); ++i) {
    const QString word = QString::fromStdString(words[i]);
    parts << (numbered ? QString::number(i + 1) + QChar(' ') + word : word);
  }
  return parts.join(numbered ? QStringLiteral("   ") : QStringLiteral(" "));
}

// Lays out the parts of one slot of a page from its top down; Fits tells
// whether they all fit the slot's height.
class SlotWriter {
 public:
  SlotWriter(SheetPage& page, QRectF slot, TypeSizes sizes)
      : page_(page), slot_(slot), sizes_(sizes), y_(slot.top()) {}

  // Cut to one line with an ellipsis, so a long title takes no more height than a short one.
  void Title(const QString& title) {
    const double height = LineHeight(sizes_.title, TextStyle::Bold);
    const QString shown =
        Metrics(sizes_.title, TextStyle::Bold).elidedText(title, Qt::ElideRight, slot_.width());
    Text(shown, sizes_.title, TextStyle::Bold, height, Qt::AlignHCenter | Qt::AlignVCenter);
  }

  // Wrapped text, centred.
  void Paragraph(const QString& text, double size, TextStyle style) {
    Text(text, size, style, WrappedHeight(text, size, style, slot_.width()),
         Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap);
  }

  void Footer(const QString& text) {
    const QString shown =
        Metrics(kFooterSize, TextStyle::Plain).elidedText(text, Qt::ElideRight, slot_.width());
    Text(shown, kFooterSize, TextStyle::Plain, LineHeight(kFooterSize),
         Qt::AlignHCenter | Qt::AlignVCenter);
  }

  void Space(double height) { y_ += height; }

  // The grid, centred; a key grid marks each cell with the number of its word.
  void Grid(const std::vector<std::string>& rows, double box, BoxRole role,
            const std::vector<std::vector<int>>& words) {
    const int n = static_cast<int>(rows.size());
    // Half the grid lies on each side of the slot's centre: 5 boxes of 12 mm start 30 mm to its
    // left.
    const double left = slot_.center().x() - n * box / 2;
    for (int row = 0; row < n; ++row) {
      for (int col = 0; col < n; ++col) {
        SheetBox cell;
        cell.role = role;
        cell.rect = QRectF(left + col * box, y_ + row * box, box, box);
        cell.lineWidth = 1;
        // Reads n letters from each row without a check; LayOutSheet has already refused puzzles
        // that are not square.
        cell.letter = QString(QChar(rows[row][col]));
        // A key letter is smaller to leave room for the word number in the box's corner.
        cell.letterSize = box * (role == BoxRole::Key ? 0.45 : 0.55);
        // An empty table means no marks at all; otherwise it has the shape of `rows`, as KeyCells
        // builds it.
        cell.word = words.empty() ? 0 : words[row][col];
        page_.boxes.push_back(cell);
      }
    }
    y_ += n * box;
  }

  // N lines of N boxes in as few columns as leave `reserve` of the slot's
  // height below them; false when no number of columns fits.
  bool AnswerLines(int n, double box, double reserve) {
    for (int columns = 1; columns <= n; ++columns) {
      const double lineWidth = n * box;
      const double width = columns * lineWidth + (columns - 1) * kAnswerColumnGap;
      // More columns would be wider still, so the search ends here. With n = 5 and 12 mm boxes, 1,
      // 2 and 3 columns take 60, 126 and 192 mm, and the 186 mm of a full-width A4 slot rule out
      // the third.
      if (width > slot_.width()) return false;
      // Rounded up, so the last column may be shorter: 5 lines in 2 columns give 3 and 2.
      const int linesPerColumn = (n + columns - 1) / columns;
      const double height = linesPerColumn * box + (linesPerColumn - 1) * kAnswerRowGap;
      // Too tall, but another column may shorten the block, so this goes on where the width test
      // gives up.
      if (y_ + height + reserve > slot_.bottom()) continue;
      const double left = slot_.center().x() - width / 2;
      for (int line = 0; line < n; ++line) {
        const double x = left + (line / linesPerColumn) * (lineWidth + kAnswerColumnGap);
        const double y = y_ + (line % linesPerColumn) * (box + kAnswerRowGap);
        for (int i = 0; i < n; ++i) {
          SheetBox answer;
          answer.role = BoxRole::Answer;
          answer.rect = QRectF(x + i * box, y, box, box);
          answer.lineWidth = 0.75;
          page_.boxes.push_back(answer);
        }
      }
      y_ += height;
      return true;
    }
    return false;
  }

  double Room() const { return slot_.bottom() - y_; }
  // The hundredth of a point absorbs rounding in the many additions to y_, which could otherwise
  // reject a slot that is exactly full.
  bool Fits() const { return y_ <= slot_.bottom() + 0.01; }

 private:
  // Every text spans the slot's full width and is centred by its flags; the caller supplies the
  // height, which must match how the text wraps.
  void Text(const QString& text, double size, TextStyle style, double height, int flags) {
    page_.texts.push_back(
        {QRectF(slot_.left(), y_, slot_.width(), height), text, size, style, flags});
    y_ += height;
  }

  // Owned by the caller and shared by the writers of all its slots, which append to it in turn.
  SheetPage& page_;
  QRectF slot_;
  TypeSizes sizes_;
  // The top of the next part, in page coordinates. It may run past the slot's bottom; nothing
  // stops there, and Fits reports it afterwards.
  double y_;
};

// On false the page keeps the parts already written, so the caller has to drop it, as LayOutAt
// does.
bool LayOutPuzzle(const SheetPuzzle& puzzle, const QRectF& slot, TypeSizes sizes, double gridBox,
                  double answerBox, SheetPage& page) {
  SlotWriter slotWriter(page, slot, sizes);
  slotWriter.Title(QString::fromStdString(puzzle.title));
  if (!puzzle.clue.empty()) {
    // A clue is one line of text, but may be long: three lines of the slot at most.
    const QString clue = QStringLiteral("Clue: ") + QString::fromStdString(puzzle.clue);
    slotWriter.Paragraph(
        Metrics(sizes.body, TextStyle::Italic).elidedText(clue, Qt::ElideRight, 2.7 * slot.width()),
        sizes.body, TextStyle::Italic);
  }
  slotWriter.Space(2 * sizes.gap);
  slotWriter.Grid(puzzle.rows, gridBox, BoxRole::Grid, {});
  slotWriter.Space(4 * sizes.gap);
  // Must equal the space and footer added after the answer lines, or AnswerLines would choose its
  // columns for the wrong height.
  const double footer = 3 * sizes.gap + LineHeight(kFooterSize);
  if (!slotWriter.AnswerLines(puzzle.Size(), answerBox, footer)) return false;
  slotWriter.Space(3 * sizes.gap);
  slotWriter.Footer(Footer(puzzle));
  return slotWriter.Fits();
}

bool LayOutKey(const SheetPuzzle& puzzle, const QRectF& slot, TypeSizes sizes, double gridBox,
               SheetPage& page) {
  SlotWriter slotWriter(page, slot, sizes);
  slotWriter.Title(QString::fromStdString(puzzle.title));
  slotWriter.Space(2 * sizes.gap);
  // The first solution alone marks the grid. Without one the table stays empty and the cells get
  // no number.
  const std::vector<std::vector<int>> words = puzzle.solutions.empty()
                                                  ? std::vector<std::vector<int>>{}
                                                  : KeyCells(puzzle.rows, puzzle.solutions.front());
  slotWriter.Grid(puzzle.rows, gridBox, BoxRole::Key, words);
  slotWriter.Space(3 * sizes.gap);

  // Reserves what the last Space and Footer calls below take up; change them together.
  const double footer = 2 * sizes.gap + LineHeight(kFooterSize);
  const double width = slot.width();
  const auto height = [&](const QString& text) {
    return WrappedHeight(text, sizes.body, TextStyle::Plain, width);
  };
  if (puzzle.solutions.empty()) {
    slotWriter.Paragraph(QStringLiteral("No solution of this puzzle is known."), sizes.body,
                         TextStyle::Plain);
  } else {
    // These numbers count from 1 in the order of the solution's words, as KeyCells does, so they
    // match the numbers in the grid's cells.
    slotWriter.Paragraph(WordsLine(puzzle.solutions.front(), true), sizes.body + 1,
                         TextStyle::Bold);
  }
  if (puzzle.solutions.size() > 1) {
    // Every solution, as many as the slot holds, and then how many more there are.
    const size_t count = puzzle.solutions.size();
    slotWriter.Paragraph(
        QStringLiteral("This puzzle has %1 solutions; the grid shows the first.").arg(count),
        sizes.body, TextStyle::Plain);
    for (size_t i = 0; i < count; ++i) {
      const QString line =
          QString::number(i + 1) + QStringLiteral(". ") + WordsLine(puzzle.solutions[i], false);
      // Solution i is itself not yet shown, so it counts among the rest: stopping at i = 6 of 10
      // has listed six and leaves 4.
      const QString more = QStringLiteral("\u2026 and %1 more solutions").arg(count - i);
      const bool last = i + 1 == count;
      // A line goes in only if the "more" line and the footer would still fit after it. The last
      // solution needs no "more" line and skips the test, leaving the verdict to Fits; the number
      // in "more" is therefore at least 2.
      if (!last && height(line) + height(more) + footer > slotWriter.Room()) {
        slotWriter.Paragraph(more, sizes.body, TextStyle::Italic);
        break;
      }
      slotWriter.Paragraph(line, sizes.body, TextStyle::Plain);
    }
  }
  slotWriter.Space(2 * sizes.gap);
  slotWriter.Footer(Footer(puzzle));
  return slotWriter.Fits();
}

// The slots of a page whose content lies between `top` and `bottom`.
std::vector<QRectF> SlotPlaces(QSizeF pageSize, double top, double bottom, int perPage) {
  // One puzzle gives 1 x 1, two give two rows of one, four give 2 x 2. The places are listed row
  // by row, so puzzles read left to right, then down.
  const int rows = perPage == 1 ? 1 : 2;
  const int columns = perPage == 4 ? 2 : 1;
  // For four on A4 this is (210 - 24 - 6) / 2 = 90 mm.
  const double width = (pageSize.width() - 2 * kMargin - (columns - 1) * kGutter) / columns;
  const double height = (bottom - top - (rows - 1) * kGutter) / rows;
  std::vector<QRectF> places;
  for (int row = 0; row < rows; ++row) {
    for (int col = 0; col < columns; ++col) {
      places.emplace_back(kMargin + col * (width + kGutter), top + row * (height + kGutter), width,
                          height);
    }
  }
  return places;
}

// A line for the name and one for the date, then the rules; returns where the
// slots start.
double PuzzleHeader(SheetPage& page, QSizeF pageSize, const std::set<int>& sizes, TypeSizes type) {
  const double width = pageSize.width() - 2 * kMargin;
  const double textHeight = 6 * kMm;
  const double y = kMargin;
  const QFontMetricsF metrics = Metrics(type.body, TextStyle::Plain);
  const double nameWidth = metrics.horizontalAdvance(QStringLiteral("Name")) + 2 * kMm;
  const double dateWidth = metrics.horizontalAdvance(QStringLiteral("Date")) + 2 * kMm;
  // The date starts at 65% of the width, and the line for the name stops 6 mm before it.
  const double dateLeft = kMargin + width * 0.65;
  const int flags = Qt::AlignLeft | Qt::AlignBottom;
  page.texts.push_back({QRectF(kMargin, y, nameWidth, textHeight), QStringLiteral("Name"),
                        type.body, TextStyle::Plain, flags});
  // Drawn at the bottom edge of the label's rectangle, where the bottom-aligned label stands, so
  // that writing lines up with it.
  page.lines.emplace_back(kMargin + nameWidth, y + textHeight, dateLeft - 6 * kMm, y + textHeight);
  page.texts.push_back({QRectF(dateLeft, y, dateWidth, textHeight), QStringLiteral("Date"),
                        type.body, TextStyle::Plain, flags});
  page.lines.emplace_back(dateLeft + dateWidth, y + textHeight, kMargin + width, y + textHeight);

  const QString rules = Rules(sizes);
  const double rulesTop = y + textHeight + 4 * type.gap;
  const double rulesHeight = WrappedHeight(rules, type.body, TextStyle::Plain, width);
  page.texts.push_back({QRectF(kMargin, rulesTop, width, rulesHeight), rules, type.body,
                        TextStyle::Plain, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap});
  return rulesTop + rulesHeight + 4 * type.gap;
}

double KeyHeader(SheetPage& page, QSizeF pageSize) {
  const double height = LineHeight(14, TextStyle::Bold);
  page.texts.push_back({QRectF(kMargin, kMargin, pageSize.width() - 2 * kMargin, height),
                        QStringLiteral("Answer key"), 14, TextStyle::Bold,
                        Qt::AlignHCenter | Qt::AlignVCenter});
  // Like PuzzleHeader, returns the top of the slots, with a gap that does not depend on the number
  // of puzzles a page.
  return kMargin + height + 3 * kMm;
}

// One attempt at the whole sheet with fixed sizes. A single slot that does not fit gives nullopt,
// so a finished sheet has the same box sizes and slots per page throughout.
std::optional<SheetLayout> LayOutAt(const std::vector<SheetPuzzle>& puzzles,
                                    const SheetOptions& options, int perPage, double answerBox) {
  SheetLayout layout;
  layout.pageSize = PaperSize(options.paper);
  layout.perPage = perPage;
  layout.gridBox = (options.large ? 18 : 12) * kMm;
  layout.answerBox = answerBox;
  const TypeSizes type = TypeSizesFor(perPage);
  // On A4 this is 297 - 12 - 7 = 278 mm from the top.
  const double bottom = layout.pageSize.height() - kMargin - kPageFooterHeight;

  for (size_t first = 0; first < puzzles.size(); first += perPage) {
    // The last page may hold fewer: 5 puzzles at 4 a page give 0 to 3, then 4 alone, whose page
    // keeps its other three slots blank.
    const size_t end = std::min(puzzles.size(), first + perPage);
    std::set<int> sizes;
    for (size_t i = first; i < end; ++i) sizes.insert(puzzles[i].Size());
    SheetPage page;
    const double top = PuzzleHeader(page, layout.pageSize, sizes, type);
    const std::vector<QRectF> places = SlotPlaces(layout.pageSize, top, bottom, perPage);
    for (size_t i = first; i < end; ++i) {
      if (!LayOutPuzzle(puzzles[i], places[i - first], type, layout.gridBox, answerBox, page)) {
        return std::nullopt;
      }
    }
    layout.pages.push_back(std::move(page));
  }
  // Taken before key pages are added, so it is also the index of the first key page when there is
  // one.
  layout.puzzlePages = static_cast<int>(layout.pages.size());
  if (options.key) {
    // Groups the puzzles exactly as above, so each key page answers one puzzle page, in the same
    // slot order.
    for (size_t first = 0; first < puzzles.size(); first += perPage) {
      SheetPage page;
      const double top = KeyHeader(page, layout.pageSize);
      const std::vector<QRectF> places = SlotPlaces(layout.pageSize, top, bottom, perPage);
      for (size_t i = first; i < std::min(puzzles.size(), first + perPage); ++i) {
        if (!LayOutKey(puzzles[i], places[i - first], type, layout.gridBox, page)) {
          return std::nullopt;
        }
      }
      layout.pages.push_back(std::move(page));
    }
  }

  const double width = layout.pageSize.width() - 2 * kMargin;
  const double footerHeight = LineHeight(kFooterSize);
  // Runs after both kinds of page are in place, so the numbering continues from the puzzles into
  // the key.
  for (size_t i = 0; i < layout.pages.size(); ++i) {
    layout.pages[i].texts.push_back(
        {QRectF(kMargin, layout.pageSize.height() - kMargin - footerHeight, width, footerHeight),
         QStringLiteral("Page %1").arg(i + 1), kFooterSize, TextStyle::Plain,
         Qt::AlignHCenter | Qt::AlignVCenter});
  }
  return layout;
}

}  // namespace

QSizeF PaperSize(Paper paper) {
  // Letter is 8.5 x 11 inches at 72 points each; any other value gets A4, 210 x 297 mm.
  return paper == Paper::Letter ? QSizeF(612, 792) : QSizeF(210 * kMm, 297 * kMm);
}

SheetLayout LayOutSheet(const std::vector<SheetPuzzle>& puzzles, const SheetOptions& options) {
  if (puzzles.empty()) throw std::invalid_argument("a sheet needs a puzzle");
  for (const SheetPuzzle& puzzle : puzzles) {
    // Settled before any layout, since Grid and KeyCells index rows and columns on the strength of
    // it.
    const bool square = std::all_of(
        puzzle.rows.begin(), puzzle.rows.end(),
        [&](const std::string& row) { return static_cast<int>(row.size()) == puzzle.Size(); });
    if (puzzle.Size() < 3 || puzzle.Size() > 8 || !square) {
      throw std::invalid_argument("a sheet's puzzle needs 3 to 8 rows of as many letters");
    }
  }
  // Answer boxes as large as fit, then as many puzzles to a page as asked
  // that fit: the number to a page is what the user asked for, so it goes
  // down last.
  // As large as the grid's boxes where there is room.
  const std::vector<double> answerBoxes =
      options.large ? std::vector<double>{18 * kMm, 15 * kMm, 12 * kMm, 10 * kMm}
                    : std::vector<double>{12 * kMm, 10 * kMm, 8 * kMm, 7 * kMm};
  // Tries each answer box size before lowering the number per page, at most 3 x 4 = 12 attempts,
  // each laid out from scratch. A request for 3 starts at 2.
  for (int perPage : {4, 2, 1}) {
    if (perPage > options.perPage) continue;
    for (double answerBox : answerBoxes) {
      if (std::optional<SheetLayout> layout = LayOutAt(puzzles, options, perPage, answerBox)) {
        // Moves the pages out of the optional instead of copying them.
        return *std::move(layout);
      }
    }
  }
  throw std::invalid_argument("a puzzle of this sheet does not fit a page");
}

}  // namespace vantrel
