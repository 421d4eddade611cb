// The sheet's layout as painted: the sheet of the built-in puzzle is rendered
// to a PNG and its grid and answer boxes are found in the pixels at the size
// and place the sheet promises; and every size of puzzle, at every number to
// a page, lies on the page without overlaps.

#include "sheet_layout.h"

#include <gtest/gtest.h>

#include <QImage>
#include <cmath>

#include "sheet_output.h"

namespace vantrel {
namespace {

constexpr double kMm = 72.0 / 25.4;

SheetPuzzle BuiltIn() {
  SheetPuzzle puzzle;
  puzzle.title = "Vantrel puzzle 1";
  puzzle.rows = {"ABGTW", "UARLP", "APTLA", "SIILC", "PESHN"};
  puzzle.solutions = {{"APPLE", "BLAIN", "GRASS", "TULIP", "WATCH"},
                      {"APPLE", "BRAIN", "GLASS", "TULIP", "WATCH"}};
  puzzle.clue = "All five words name things that have stems";
  return puzzle;
}

std::vector<QRectF> BoxesOf(const SheetPage& page, BoxRole role) {
  std::vector<QRectF> boxes;
  for (const SheetBox& box : page.boxes) {
    if (box.role == role) boxes.push_back(box.rect);
  }
  return boxes;
}

// The page's picture at 300 dpi, from the PNG that the sheet writes.
QImage Picture(const SheetLayout& layout, int page) {
  const std::vector<std::string> files = RenderSheet(layout, SheetFormat::Png, "test");
  QImage image;
  EXPECT_TRUE(image.loadFromData(reinterpret_cast<const uchar*>(files.at(page).data()),
                                 static_cast<int>(files[page].size()), "PNG"));
  return image.convertToFormat(QImage::Format_Grayscale8);
}

// Whether the picture has a dark pixel within 2 dots of (x, y), in points.
bool DarkNear(const QImage& image, double x, double y) {
  const double scale = kPngDotsPerInch / 72.0;
  const int px = static_cast<int>(std::lround(x * scale)),
            py = static_cast<int>(std::lround(y * scale));
  for (int dy = -2; dy <= 2; ++dy) {
    for (int dx = -2; dx <= 2; ++dx) {
      if (qGray(image.pixel(px + dx, py + dy)) < 100) return true;
    }
  }
  return false;
}

bool Light(const QImage& image, double x, double y) {
  const double scale = kPngDotsPerInch / 72.0;
  return qGray(image.pixel(static_cast<int>(std::lround(x * scale)),
                           static_cast<int>(std::lround(y * scale)))) > 200;
}

// A box in the picture: dark along its four edges and light just inside
// them, all round.
void ExpectBox(const QImage& image, const QRectF& box) {
  const double inset = box.width() * 0.1;
  for (double t : {0.25, 0.5, 0.75}) {
    const double x = box.left() + t * box.width(), y = box.top() + t * box.height();
    EXPECT_TRUE(DarkNear(image, x, box.top()))
        << "top edge of a box at " << box.x() << "," << box.y();
    EXPECT_TRUE(DarkNear(image, x, box.bottom())) << "bottom edge at " << box.x() << "," << box.y();
    EXPECT_TRUE(DarkNear(image, box.left(), y)) << "left edge at " << box.x() << "," << box.y();
    EXPECT_TRUE(DarkNear(image, box.right(), y)) << "right edge at " << box.x() << "," << box.y();
    EXPECT_TRUE(Light(image, x, box.top() + inset)) << "inside at " << box.x() << "," << box.y();
    EXPECT_TRUE(Light(image, x, box.bottom() - inset)) << "inside at " << box.x() << "," << box.y();
    EXPECT_TRUE(Light(image, box.left() + inset, y)) << "inside at " << box.x() << "," << box.y();
    EXPECT_TRUE(Light(image, box.right() - inset, y)) << "inside at " << box.x() << "," << box.y();
  }
}

struct PaperCase {
  Paper paper;
  bool large;
  double gridMm;  // the side of a grid box
};

class SheetPictureTest : public testing::TestWithParam<PaperCase> {};

TEST_P(SheetPictureTest, GridAndAnswerBoxesAreBoxesOfTheStatedSizeInTheirPlaces) {
  SheetOptions options;
  options.paper = GetParam().paper;
  options.large = GetParam().large;
  const SheetLayout layout = LayOutSheet({BuiltIn()}, options);
  ASSERT_EQ(layout.pages.size(), 2u);
  EXPECT_NEAR(layout.gridBox, GetParam().gridMm * kMm, 1e-9);
  const QImage image = Picture(layout, 0);
  ASSERT_EQ(image.width(), std::lround(layout.pageSize.width() * kPngDotsPerInch / 72.0));

  // 25 cells of the stated side, five by five edge to edge, centred on the page.
  const std::vector<QRectF> grid = BoxesOf(layout.pages[0], BoxRole::Grid);
  ASSERT_EQ(grid.size(), 25u);
  const double left = (layout.pageSize.width() - 5 * layout.gridBox) / 2;
  for (size_t i = 0; i < grid.size(); ++i) {
    const int row = static_cast<int>(i) / 5, col = static_cast<int>(i) % 5;
    EXPECT_NEAR(grid[i].width(), layout.gridBox, 1e-9);
    EXPECT_NEAR(grid[i].height(), layout.gridBox, 1e-9);
    EXPECT_NEAR(grid[i].left(), left + col * layout.gridBox, 1e-6);
    EXPECT_NEAR(grid[i].top(), grid[0].top() + row * layout.gridBox, 1e-6);
    ExpectBox(image, grid[i]);
  }

  // Five lines of five answer boxes, below the grid, each line edge to edge
  // and centred.
  const std::vector<QRectF> answers = BoxesOf(layout.pages[0], BoxRole::Answer);
  ASSERT_EQ(answers.size(), 25u);
  for (size_t line = 0; line < 5; ++line) {
    const QRectF& first = answers[line * 5];
    EXPECT_GT(first.top(), grid.back().bottom());
    EXPECT_NEAR(first.left() + 5 * layout.answerBox / 2, layout.pageSize.width() / 2, 1e-6);
    for (size_t i = 0; i < 5; ++i) {
      const QRectF& box = answers[line * 5 + i];
      EXPECT_NEAR(box.width(), layout.answerBox, 1e-9);
      EXPECT_NEAR(box.height(), layout.answerBox, 1e-9);
      EXPECT_NEAR(box.left(), first.left() + static_cast<double>(i) * layout.answerBox, 1e-6);
      EXPECT_NEAR(box.top(), first.top(), 1e-9);
      ExpectBox(image, box);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Papers, SheetPictureTest,
                         testing::Values(PaperCase{Paper::A4, false, 12},
                                         PaperCase{Paper::Letter, false, 12},
                                         PaperCase{Paper::A4, true, 18}));

// A puzzle of size n whose rows are its answer's columns.
SheetPuzzle OfSize(int n) {
  SheetPuzzle puzzle;
  puzzle.title = "Size " + std::to_string(n);
  std::vector<std::string> words;
  for (int w = 0; w < n; ++w) words.emplace_back(n, static_cast<char>('A' + w));
  puzzle.rows.assign(n, std::string());
  for (int r = 0; r < n; ++r) {
    for (int w = 0; w < n; ++w) puzzle.rows[r] += words[w][r];
  }
  puzzle.solutions = {words};
  puzzle.clue = "A clue long enough to wrap in a quarter of the page, so that it takes two lines";
  puzzle.level = "medium";
  puzzle.seed = "18446744073709551615";
  return puzzle;
}

TEST(SheetLayoutTest, EverySizeLiesOnThePageWithoutOverlapsAtEveryNumberToAPage) {
  for (Paper paper : {Paper::A4, Paper::Letter}) {
    for (bool large : {false, true}) {
      for (int perPage : {1, 2, 4}) {
        for (int n = 3; n <= 8; ++n) {
          SCOPED_TRACE(testing::Message() << "size " << n << ", " << perPage << " to a page, "
                                          << (large ? "large" : "normal"));
          SheetOptions options{paper, perPage, large, true};
          const std::vector<SheetPuzzle> puzzles(5, OfSize(n));
          const SheetLayout layout = LayOutSheet(puzzles, options);
          EXPECT_LE(layout.perPage, perPage);
          const int pages = (5 + layout.perPage - 1) / layout.perPage;
          EXPECT_EQ(layout.puzzlePages, pages);
          ASSERT_EQ(layout.pages.size(), 2u * pages);
          const QRectF inside = QRectF(QPointF(0, 0), layout.pageSize)
                                    .adjusted(10 * kMm, 10 * kMm, -10 * kMm, -10 * kMm);
          for (const SheetPage& page : layout.pages) {
            for (const SheetText& text : page.texts) EXPECT_TRUE(inside.contains(text.rect));
            for (size_t i = 0; i < page.boxes.size(); ++i) {
              const QRectF& box = page.boxes[i].rect;
              EXPECT_TRUE(inside.contains(box));
              const double least = page.boxes[i].role == BoxRole::Answer ? 7 : large ? 18 : 12;
              EXPECT_GE(box.width(), least * kMm - 1e-9);
              // Boxes touch at their edges at most.
              for (size_t j = i + 1; j < page.boxes.size(); ++j) {
                EXPECT_FALSE(box.adjusted(0.01, 0.01, -0.01, -0.01).intersects(page.boxes[j].rect));
              }
            }
          }
        }
      }
    }
  }
}

TEST(SheetLayoutTest, FourToAPageWhereTheyFitAndFewerWhereTheyDoNot) {
  const SheetOptions four{Paper::A4, 4, false, true};
  EXPECT_EQ(LayOutSheet(std::vector<SheetPuzzle>(12, BuiltIn()), four).perPage, 4);
  EXPECT_EQ(LayOutSheet(std::vector<SheetPuzzle>(12, BuiltIn()), four).pages.size(), 6u);
  const SheetOptions letter{Paper::Letter, 4, false, true};
  EXPECT_EQ(LayOutSheet(std::vector<SheetPuzzle>(12, BuiltIn()), letter).perPage, 4);
  EXPECT_LT(LayOutSheet({OfSize(8)}, four).perPage, 4);
  // A clue of any length takes three lines at most.
  SheetPuzzle longClue = BuiltIn();
  for (int i = 0; i < 200; ++i) longClue.clue += " and a longer clue";
  EXPECT_EQ(LayOutSheet(std::vector<SheetPuzzle>(4, longClue), four).perPage, 4);
  const SheetOptions noKey{Paper::A4, 1, false, false};
  EXPECT_EQ(LayOutSheet(std::vector<SheetPuzzle>(3, BuiltIn()), noKey).pages.size(), 3u);
}

TEST(SheetLayoutTest, KeyCellsShowTheirWordsNumberAndEverySolutionIsListed) {
  const SheetLayout layout = LayOutSheet({BuiltIn()}, SheetOptions{});
  const SheetPage& key = layout.pages.at(1);
  QStringList numbers;
  for (const SheetBox& box : key.boxes) {
    EXPECT_EQ(box.role, BoxRole::Key);
    numbers << box.letter + QString::number(box.word);
  }
  // APPLE BLAIN GRASS TULIP WATCH over ABGTW, UARLP, APTLA, SIILC, PESHN.
  EXPECT_EQ(numbers.join(' '),
            "A1 B2 G3 T4 W5 U4 A5 R3 L2 P1 A2 P1 T5 L4 A3 S3 I2 I4 L1 C5 P4 E1 S3 H5 N2");
  QString text;
  for (const SheetText& line : key.texts) text += line.text + '\n';
  EXPECT_TRUE(text.contains("1. APPLE BLAIN GRASS TULIP WATCH"));
  EXPECT_TRUE(text.contains("2. APPLE BRAIN GLASS TULIP WATCH"));
}

TEST(SheetLayoutTest, AKeyOfManySolutionsSaysHowManyItLeavesOut) {
  SheetPuzzle puzzle = BuiltIn();
  puzzle.solutions.assign(500, puzzle.solutions[0]);
  const SheetLayout layout = LayOutSheet({puzzle}, SheetOptions{});
  QString text;
  for (const SheetText& line : layout.pages.at(1).texts) text += line.text + '\n';
  const int listed = static_cast<int>(text.count("APPLE BLAIN"));
  EXPECT_GT(listed, 10);
  EXPECT_TRUE(text.contains(QString("\u2026 and %1 more solutions").arg(500 - listed)))
      << text.toStdString();
}

TEST(SheetLayoutTest, PuzzlesThatAreNotSquareAreRefused) {
  SheetPuzzle puzzle = BuiltIn();
  puzzle.rows[2] = "APTL";
  EXPECT_THROW(LayOutSheet({puzzle}, SheetOptions{}), std::invalid_argument);
  EXPECT_THROW(LayOutSheet({}, SheetOptions{}), std::invalid_argument);
}

}  // namespace
}  // namespace vantrel
