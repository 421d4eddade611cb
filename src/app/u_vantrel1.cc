/*
 * Builds the main window and ties its commands to the solver, the dictionary and the dialogs. The
 * first activation loads the dictionary and sets up the puzzle already in the solver. Later
 * puzzles go through startPuzzle, which hands the rows to the solver, describes them and restarts
 * the window. The solver reports back through the small methods at the end, which fill the memos
 * and enable the search. shown_ holds the record on display, which saving, printing and exporting
 * use. Work that can fail runs inside RunGuarded, so the steps after it must cope with a result
 * that was never set.
 */
#include "u_vantrel1.h"

#include <QAction>
#include <QEvent>
#include <QScrollArea>
#include <QVBoxLayout>
#include <QWindow>
#include <optional>
#include <utility>

#include "accessibility.h"
#include "answer_list.h"
#include "choose_dictionary.h"
#include "error_guard.h"
#include "grid_size.h"
#include "instructions.h"
#include "link.h"
#include "make_puzzle_dialog.h"
#include "new_puzzle.h"
#include "obrisk_utils.h"
#include "palette_colours.h"
#include "prompts.h"
#include "puzzle_description.h"
#include "puzzle_dialog.h"
#include "puzzle_maker.h"
#include "refocus_after_dialogs.h"
#include "save_puzzle.h"
#include "scroll_into_view.h"
#include "sheet_export.h"
#include "sheet_print.h"
#include "size_menu.h"
#include "window_icon.h"
#include "window_sheet.h"

namespace vantrel {
namespace {

// The window's outer place and size, frame included, and the controls'
// places in its client area, in pixels as they are, on any screen.
const QRect kOuterGeometry(196, 152, 1171, 642);
const QRect kMemo1Geometry(960, 16, 161, 497);
const QRect kSearchBtnGeometry(480, 424, 265, 25);
const QRect kMemo2Geometry(768, 16, 185, 497);
// The 249 pixels hold five cells of 48 with a line each, 5 * 49 = 245, and the 2-pixel edge on
// both sides.
const QRect kStringGrid1Geometry(496, 16, 249, 249);
const QRect kPossiblesBtnGeometry(480, 368, 273, 25);
const QRect kMemo3Geometry(32, 16, 441, 513);
const int kGridFontPixels = 33;
const QColor kMemo3Color(255, 255, 221);
const QStringList kMemo1Lines = {QStringLiteral("Solution "), QStringLiteral("word sets")};
const QStringList kMemo2Lines = {QStringLiteral("Possible "), QStringLiteral("words")};

// Sizes in pixels, not points, keep the text in proportion to the fixed pixel geometry on a screen
// of any resolution.
QFont PixelFont(const QString& family, int pixelSize, bool bold = false, bool underline = false) {
  QFont font(family);
  font.setPixelSize(pixelSize);
  font.setBold(bold);
  font.setUnderline(underline);
  return font;
}

TMemo* NewMemo(QWidget* parent, const QRect& geometry, const QStringList& lines) {
  auto* memo = new TMemo(lines, parent);
  memo->setGeometry(geometry);
  memo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  // Tab moves on to the next control, so the keyboard can leave the memo.
  memo->setTabChangesFocus(true);
  return memo;
}

TButton* NewButton(QWidget* parent, const QRect& geometry, const QString& caption) {
  auto* button = new TButton(caption, parent);
  button->setGeometry(geometry);
  return button;
}

}  // namespace

TForm1::TForm1(TDic& dic, QWidget* parent) : QWidget(parent), dic_(dic), shown_(BuiltInRecord()) {
  InstallAccessibility();
  setWindowTitle(QStringLiteral("Vantrel"));
  setFont(PixelFont(QStringLiteral("Arial"), 20));
  move(kOuterGeometry.topLeft());
  resize(kOuterGeometry.size());

  setWindowIcon(WindowIcon());

  // The controls keep their places, and the link label follows the bottom
  // edge at full width. A window smaller than they need scrolls them all,
  // the label below them, with its scroll bars along the window's edges.
  scrollArea_ = new QScrollArea(this);
  scrollArea_->setFrameShape(QFrame::NoFrame);
  scrollArea_->setWidgetResizable(true);
  scrollArea_->setBackgroundRole(QPalette::Window);
  scrollArea_->setFocusPolicy(Qt::NoFocus);
  auto* canvas = new QWidget;
  createControls(canvas);
  // Measured before the link label exists, so it covers the fixed controls alone. Memo1 ends
  // furthest right, at 960 + 161 = 1121, and Memo3 lowest, at 16 + 513 = 529; the label's height
  // is added below that.
  const QRect controls = canvas->childrenRect();

  StaticText1 = new TStaticText(LinkText(), canvas);
  StaticText1->setFont(PixelFont(QStringLiteral("Arial"), 17, true, true));
  StaticText1->setAlignment(Qt::AlignCenter);
  StaticText1->setCursor(Qt::PointingHandCursor);
  StaticText1->setFocusPolicy(Qt::NoFocus);
  StaticText1->setFixedHeight(StaticText1->fontMetrics().height() + 4);
  StaticText1->setAccessibleName(QStringLiteral("About Vantrel"));

  // Only the link label is in this layout, pushed down by the stretch. The other controls are left
  // out of it, so it never moves them from their set places.
  auto* canvasLayout = new QVBoxLayout(canvas);
  canvasLayout->setContentsMargins(0, 0, 0, 0);
  canvasLayout->addStretch(1);
  canvasLayout->addWidget(StaticText1);
  canvas->setMinimumSize(controls.right() + 1, controls.bottom() + 1 + StaticText1->height());
  scrollArea_->setWidget(canvas);
  KeepFocusInView(scrollArea_);

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(scrollArea_);

  PuzzleMenu1 = new PuzzleMenu(StringGrid1);
  SizeMenu1 = new SizeMenu(StringGrid1);
  // The window's background, the link's blue and the memo's and the grid's
  // colours, readable in any palette.
  new PaletteColours(*this);
  // StatusLine connects to these two objects in its constructor, so it can only be built over a
  // finished form.
  Search1 = new SearchRunner(Memo1, this);
  Load1 = new DictionaryLoad(this);
  RefocusAfterDialogs(this);

  setupTabOrder();
  Memo1->setFocus();

  connect(PossiblesBtn, &QPushButton::clicked, this, &TForm1::PossiblesBtnClick);
  connect(SearchBtn, &QPushButton::clicked, this, &TForm1::SearchBtnClick);
  connect(StringGrid1, &TStringGrid::drawCell, this, &TForm1::StringGrid1DrawCell);
  connect(StaticText1, &TStaticText::clicked, this, &TForm1::StaticText1Click);
  connect(PuzzleMenu1->EnterPuzzle, &QAction::triggered, this, &TForm1::EnterPuzzleClick);
  connect(PuzzleMenu1->NewPuzzle, &QAction::triggered, this, &TForm1::NewPuzzleClick);
  connect(PuzzleMenu1->BuiltInPuzzle, &QAction::triggered, this, &TForm1::BuiltInPuzzleClick);
  connect(PuzzleMenu1->ChooseDictionary, &QAction::triggered, this, &TForm1::ChooseDictionaryClick);
  for (auto [action, level] : {std::pair{PuzzleMenu1->NewEasyPuzzle, PuzzleLevel::kEasy},
                               std::pair{PuzzleMenu1->NewMediumPuzzle, PuzzleLevel::kMedium},
                               std::pair{PuzzleMenu1->NewHardPuzzle, PuzzleLevel::kHard}}) {
    // The level is copied into the lambda by name, because C++17 does not let a structured binding
    // be captured directly, and because the lambda outlives the loop.
    connect(action, &QAction::triggered, this,
            [this, level = level] { NewPuzzleAtLevelClick(level); });
  }
  connect(PuzzleMenu1->MakePuzzle, &QAction::triggered, this, &TForm1::MakePuzzleClick);
  connect(PuzzleMenu1->OpenPuzzles, &QAction::triggered, this, &TForm1::OpenPuzzlesClick);
  connect(PuzzleMenu1->NextPuzzle, &QAction::triggered, this, &TForm1::NextPuzzleClick);
  connect(PuzzleMenu1->PreviousPuzzle, &QAction::triggered, this, &TForm1::PreviousPuzzleClick);
  connect(PuzzleMenu1->SavePuzzle, &QAction::triggered, this, &TForm1::SavePuzzleClick);
  connect(PuzzleMenu1->PrintSheet, &QAction::triggered, this, &TForm1::PrintSheetClick);
  connect(PuzzleMenu1->ExportSheet, &QAction::triggered, this, &TForm1::ExportSheetClick);
}

void TForm1::createControls(QWidget* canvas) {
  const QFont memoFont = PixelFont(QStringLiteral("Courier New"), 20, true);

  Memo1 = NewMemo(canvas, kMemo1Geometry, kMemo1Lines);
  Memo1->setFont(memoFont);
  Memo1->setAccessibleName(QStringLiteral("Solution word sets"));

  SearchBtn = NewButton(canvas, kSearchBtnGeometry, QStringLiteral("Search for solutions"));
  // Stays disabled until EnableSearch is called; restart disables it again for the next puzzle.
  SearchBtn->setEnabled(false);

  Memo2 = NewMemo(canvas, kMemo2Geometry, kMemo2Lines);
  Memo2->setFont(memoFont);
  Memo2->setAccessibleName(QStringLiteral("Possible words"));
  // Overrides NewMemo's setting for this memo alone.
  Memo2->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);

  StringGrid1 = new TStringGrid(canvas);
  StringGrid1->setGeometry(kStringGrid1Geometry);
  StringGrid1->setFont(PixelFont(QStringLiteral("Arial"), kGridFontPixels));

  PossiblesBtn =
      NewButton(canvas, kPossiblesBtnGeometry, QStringLiteral("Find possible solution words"));

  Memo3 =
      NewMemo(canvas, kMemo3Geometry, QString::fromUtf8(kInstructions).split(QLatin1Char('\n')));
  Memo3->setFont(PixelFont(QStringLiteral("Arial"), 20));
  Memo3->setAccessibleName(QStringLiteral("Instructions"));
  QPalette memo3Palette = Memo3->palette();
  memo3Palette.setColor(QPalette::Base, kMemo3Color);
  Memo3->setPalette(memo3Palette);
}

// Sets the order explicitly, because the controls are neither created nor placed in the order that
// Tab should follow.
void TForm1::setupTabOrder() {
  QWidget::setTabOrder(Memo1, SearchBtn);
  QWidget::setTabOrder(SearchBtn, Memo2);
  QWidget::setTabOrder(Memo2, StringGrid1);
  QWidget::setTabOrder(StringGrid1, PossiblesBtn);
  QWidget::setTabOrder(PossiblesBtn, Memo3);
}

// The frame's size is known only once the window is on screen.
void TForm1::fitOuterGeometry() {
  if (outerFitted_ || windowHandle() == nullptr) return;
  const QMargins frame = windowHandle()->frameMargins();
  // A frame not known yet leaves outerFitted_ false, so the next show, activation or state change
  // tries again.
  if (frame.isNull()) return;
  // Set before the state check, so a window first seen minimised or maximised is not resized here
  // later either.
  outerFitted_ = true;
  if (windowState() & (Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen)) return;
  // resize() takes the size without the frame. With a frame of 8 pixels left, right and below and
  // 31 above, 1171 by 642 becomes 1155 by 603.
  resize(kOuterGeometry.width() - frame.left() - frame.right(),
         kOuterGeometry.height() - frame.top() - frame.bottom());
}

void TForm1::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  fitOuterGeometry();
}

// Qt activates the window again after every dialog, message box, restore and
// switch between applications; the first activation of a window that is not
// minimised is the one that sets everything up.
bool TForm1::event(QEvent* event) {
  if (event->type() == QEvent::WindowActivate || event->type() == QEvent::WindowStateChange) {
    fitOuterGeometry();
    if (!activated_ && isActiveWindow() && !(windowState() & Qt::WindowMinimized)) {
      // Set before the call is queued, so another activation arriving first cannot queue it twice.
      activated_ = true;
      // Run after the activation has been delivered, so that the dialogs of
      // the dictionary step open over a window that is fully active.
      QMetaObject::invokeMethod(
          this, [this] { FormActivate(this); }, Qt::QueuedConnection);
    }
  }
  return QWidget::event(event);
}

// The dictionary step reports its own errors; the rest runs whatever happened
// there, so that the grid and the candidate list are always set up.
void TForm1::FormActivate(QObject* /*Sender*/) {
  RunGuarded(this, [this] { Load1->Run([this] { dic_.OpenLargeDictionary(); }); });
  // StartWith leaves the size menu alone, so its check mark catches up with the solver here.
  SizeMenu1->SetSize(Solver.Size());
  RunGuarded(this, [this] { setUpPuzzle(); });
}

// Brings the words, the solver and the grid to the solver's present puzzle. The grid must be
// fitted before its cells are set, since SetCell computes its index from the grid's size.
// PuzzleSetUp comes last because its receivers read the finished state; an exception on the way
// means it is not emitted.
void TForm1::setUpPuzzle() {
  SelectPuzzleWords(dic_, Solver.Size());
  Solver.Reset();
  FitGridToSize(*StringGrid1, Solver.Size(), kGridFontPixels);
  for (int row = 0; row < Solver.Size(); ++row) {
    for (int col = 0; col < Solver.Size(); ++col) {
      // The grid control takes the column first, the solver's grid the row.
      StringGrid1->SetCell(col, row, QString(QLatin1Char(Solver.Grid[row][col])));
    }
  }
  emit PuzzleSetUp();
}

void TForm1::startPuzzle(const PuzzleRecord& puzzle, bool builtIn, const std::string& place) {
  // Created with its full number of rows, as std::copy needs places to write to.
  tgrid rows(static_cast<int>(puzzle.rows.size()));
  std::copy(puzzle.rows.begin(), puzzle.rows.end(), rows.begin());
  // The solver gets the rows first, because the size menu and the set-up in restart read its size.
  Solver.SetPuzzle(rows);
  SizeMenu1->SetSize(Solver.Size());
  describe(puzzle, builtIn, place);
  restart();
}

// Fills neither the grid nor the lists; called before the first activation, it leaves that to
// FormActivate. Rows equal to the built-in ones get the built-in record and its description, even
// when they were typed in.
void TForm1::StartWith(const tgrid& rows) {
  Solver.SetPuzzle(rows);
  PuzzleRecord puzzle;
  puzzle.rows.assign(rows.begin(), rows.end());
  const bool builtIn = rows == PuzzleRows;
  describe(builtIn ? BuiltInRecord() : puzzle, builtIn, "");
}

void TForm1::describe(const PuzzleRecord& puzzle, bool builtIn, const std::string& place) {
  // Kept for saving, printing and exporting, so the record must change together with the text in
  // Memo3.
  shown_ = puzzle;
  Memo3->ClearLines();
  const QString description = QString::fromStdString(PuzzleDescription(puzzle, builtIn, place));
  for (const QString& line : description.split(QLatin1Char('\n'))) Memo3->AddLine(line);
}

void TForm1::restart() {
  // The search is given up before the solver it was handed is reset and the memo it was built over
  // is cleared.
  Search1->Abandon();
  RunGuarded(this, [this] { setUpPuzzle(); });
  // Runs even when the set-up failed, so no words or solutions of the previous puzzle stay in the
  // lists.
  for (auto [memo, lines] : {std::pair{Memo1, kMemo1Lines}, std::pair{Memo2, kMemo2Lines}}) {
    memo->ClearLines();
    for (const QString& line : lines) memo->AddLine(line);
  }
  SearchBtn->setEnabled(false);
}

void TForm1::EnterPuzzleClick() {
  // A command that arrives during a load is dropped, not kept for later.
  if (loading()) return;
  if (std::optional<tgrid> rows = PuzzleDialog::Ask(this, Solver.Size())) {
    PuzzleRecord entered;
    entered.rows.assign(rows->begin(), rows->end());
    startPuzzle(entered, false);
  }
}

void TForm1::startNewPuzzle(std::optional<PuzzleLevel> level) {
  if (loading()) return;
  std::optional<PuzzleRecord> puzzle;
  // The size is the one checked in the menu, which may differ from that of the puzzle on display.
  // If Make throws or returns nothing, puzzle stays empty and the window keeps what it shows.
  RunGuarded(this, [&] { puzzle = newPuzzle_.Make(dic_, SizeMenu1->Size(), level); });
  if (puzzle) startPuzzle(*puzzle, false);
}

void TForm1::NewPuzzleClick() { startNewPuzzle(std::nullopt); }

void TForm1::NewPuzzleAtLevelClick(PuzzleLevel level) { startNewPuzzle(level); }

void TForm1::BuiltInPuzzleClick() {
  if (!loading()) startPuzzle(BuiltInRecord(), true);
}

void TForm1::MakePuzzleClick() {
  if (loading()) return;
  // Unlike a new puzzle, a made one takes the size of the puzzle on display, not the menu's.
  const int size = Solver.Size();
  std::vector<std::string> answers;
  const bool ready = RunGuarded(this, [&] {
    // Read on first use and then kept. If reading throws, counts_ stays empty and the next click
    // tries again. The answers depend on the size, so they are read on every click.
    if (!counts_) counts_ = WordCounts::Read(dic_.ProgramDir + kWordCountsFile);
    answers = ReadClassroomAnswers(dic_.ProgramDir + AnswerWordsFile(size),
                                   dic_.ProgramDir + kProfaneWordsFile);
  });
  // counts_ is dereferenced below, so a failed read must not get past this point.
  if (!ready) return;
  if (std::optional<PuzzleRecord> made =
          MakePuzzleDialog::Ask(this, dic_, *counts_, answers, size)) {
    startPuzzle(*made, false);
  }
}

void TForm1::showCollectionPuzzle() {
  startPuzzle(collection_->Current(), false, collection_->Place());
}

void TForm1::OpenPuzzlesClick() {
  if (loading()) return;
  std::optional<OpenedCollection> opened;
  RunGuarded(this, [&] {
    opened = OpenPuzzles(this, [](size_t size) { return IsPuzzleSize(static_cast<int>(size)); });
  });
  // Empty after a cancel as well as after an error; an earlier collection then stays open at its
  // place.
  if (!opened) return;
  collection_ = std::move(opened);
  PuzzleMenu1->NextPuzzle->setEnabled(true);
  PuzzleMenu1->PreviousPuzzle->setEnabled(true);
  showCollectionPuzzle();
}

void TForm1::NextPuzzleClick() {
  // The tests run from left to right, so the place in the collection does not move during a load.
  // When Next() returns false the window is left alone.
  if (!loading() && collection_ && collection_->Next()) showCollectionPuzzle();
}

void TForm1::PreviousPuzzleClick() {
  if (!loading() && collection_ && collection_->Previous()) showCollectionPuzzle();
}

void TForm1::SavePuzzleClick() {
  // Needs only shown_ and not the dictionary, so unlike printing and exporting it does not wait
  // for a load to end.
  RunGuarded(this, [this] { SavePuzzle(this, shown_); });
}

// The window is set up again over a newly loaded dictionary; a cancel, or a
// file that did not load, changes nothing.
void TForm1::ChooseDictionaryClick() {
  if (loading()) return;
  bool chosen = false;
  RunGuarded(this, [&] { Load1->Run([&] { chosen = ChooseDictionary(dic_); }); });
  if (chosen) {
    // newPuzzle_ is told before the window restarts. The puzzle itself stays; restart sets it up
    // again with words from the new dictionary and empties both lists to their headings.
    newPuzzle_.DictionaryChanged();
    restart();
  }
}

void TForm1::PrintSheetClick() {
  if (loading()) return;
  // The sheet's puzzle is built from the dictionary too, hence the check for a load above.
  RunGuarded(this, [this] { PrintSheet(this, WindowSheetPuzzle(shown_, dic_)); });
}

void TForm1::ExportSheetClick() {
  if (loading()) return;
  RunGuarded(this, [this] { ExportSheet(this, WindowSheetPuzzle(shown_, dic_)); });
}

void TForm1::PossiblesBtnClick() {
  if (loading()) return;
  // The form passes itself as the receiver of the results, which arrive through the methods
  // further down.
  RunGuarded(this, [this] { Solver.FindPossibleWords(dic_, *this); });
}

void TForm1::SearchBtnClick() {
  if (loading()) return;
  RunGuarded(this, [this] { Search1->Run(Solver); });
}

void TForm1::StringGrid1DrawCell(QObject* Sender, int ACol, int ARow, QRect Rect,
                                 TGridDrawState State) {
  // Called from within the grid's paintEvent, after the cell's default drawing and before its
  // focus rectangle, so what is painted here covers the first and lies under the second.
  DrawSelectedCellPlain(Sender, ACol, ARow, Rect, State);
}

void TForm1::StaticText1Click() {
  RunGuarded(this, [this] { OpenAboutPage(this); });
}

// Removes the two heading lines as well; they come back only with restart. ClearSolutions does the
// same to Memo1.
void TForm1::ClearPossibleWords() { Memo2->ClearLines(); }

void TForm1::AddPossibleWord(const std::string& word) {
  Memo2->AddLine(QString::fromStdString(word));
}

void TForm1::ShowMessage(const std::string& text) { CurrentPrompts().ShowMessage(text); }

void TForm1::SetCursor(int shape) { CurrentPrompts().SetCursor(shape); }

// The button stays enabled, through repeated searches too, until restart disables it.
void TForm1::EnableSearch() { SearchBtn->setEnabled(true); }

void TForm1::ClearSolutions() { Memo1->ClearLines(); }

void TForm1::AddSolutionLine(const std::string& line) {
  Memo1->AddLine(QString::fromStdString(line));
}

}  // namespace vantrel
