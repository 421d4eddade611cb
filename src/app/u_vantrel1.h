#pragma once

#include <QWidget>
#include <optional>
#include <string>
#include <vector>

#include "button.h"
#include "dic.h"
#include "dictionary_load.h"
#include "memo.h"
#include "new_puzzle.h"
#include "open_puzzles.h"
#include "puzzle_level.h"
#include "puzzle_menu.h"
#include "puzzle_record.h"
#include "search_runner.h"
#include "size_menu.h"
#include "solver.h"
#include "static_text.h"
#include "string_grid.h"
#include "word_counts.h"

class QScrollArea;

namespace vantrel {

// The main window: the instructions, the puzzle grid, the two buttons of the
// solver, the possible-words and solutions memos, and the link label along
// the bottom edge. It owns the solver and shows its effects; on its first
// activation it opens the large dictionary of `dic` and sets up the puzzle.
class TForm1 : public QWidget, private SolverView {
  Q_OBJECT

 public:
  explicit TForm1(TDic& dic, QWidget* parent = nullptr);

  TMemo* Memo1;
  TButton* SearchBtn;
  TMemo* Memo2;
  TStringGrid* StringGrid1;
  TButton* PossiblesBtn;
  TMemo* Memo3;
  TStaticText* StaticText1;
  TPuzzleSolver Solver;
  PuzzleMenu* PuzzleMenu1;  // the grid's right-click menu and shortcuts
  SizeMenu* SizeMenu1;      // the size of the next new puzzle, in that menu
  SearchRunner* Search1;    // runs SearchBtn's search while the window goes on
  DictionaryLoad* Load1;    // runs the dictionary loads while the window goes on

  // True once the first activation has run.
  bool Activated() const { return activated_; }
  // The puzzle shown, with what is known about it.
  const PuzzleRecord& ShownPuzzle() const { return shown_; }
  // Makes `rows` the puzzle that the first activation shows, and the
  // instructions describe it: the built-in puzzle's text for its rows, the
  // rules alone for any other.
  void StartWith(const tgrid& rows);

 signals:
  // The puzzle is in the grid over the dictionary as it now stands, with no
  // candidates: after the first activation and after each new puzzle or
  // dictionary.
  void PuzzleSetUp();

 public slots:
  void FormActivate(QObject* Sender);
  void SearchBtnClick();
  void StringGrid1DrawCell(QObject* Sender, int ACol, int ARow, QRect Rect, TGridDrawState State);
  void PossiblesBtnClick();
  void StaticText1Click();
  void EnterPuzzleClick();
  void NewPuzzleClick();
  void BuiltInPuzzleClick();
  void ChooseDictionaryClick();
  void NewPuzzleAtLevelClick(PuzzleLevel level);
  void MakePuzzleClick();
  void OpenPuzzlesClick();
  void NextPuzzleClick();
  void PreviousPuzzleClick();
  void SavePuzzleClick();
  void PrintSheetClick();
  void ExportSheetClick();

 protected:
  bool event(QEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  void createControls(QWidget* canvas);
  void setupTabOrder();
  void fitOuterGeometry();
  // The range of the words of the puzzle's size, the solver's puzzle in Grid
  // and the grid display, and no candidates.
  void setUpPuzzle();
  // Makes `puzzle` the solver's puzzle and the instructions describe it,
  // then the state right after start-up. `place` tells where in a collection
  // it is.
  void startPuzzle(const PuzzleRecord& puzzle, bool builtIn, const std::string& place = "");
  void startNewPuzzle(std::optional<PuzzleLevel> level);
  // Shows `puzzle` as shown_ and its description in Memo3.
  void describe(const PuzzleRecord& puzzle, bool builtIn, const std::string& place);
  void showCollectionPuzzle();
  void restart();
  // While a dictionary loads, what would use the dictionary or set up a
  // puzzle over it does nothing.
  bool loading() const { return Load1->Running(); }

  // SolverView
  void ClearPossibleWords() override;
  void AddPossibleWord(const std::string& word) override;
  void ShowMessage(const std::string& text) override;
  void SetCursor(int shape) override;
  void EnableSearch() override;
  void ClearSolutions() override;
  void AddSolutionLine(const std::string& line) override;

  TDic& dic_;
  NewPuzzleMaker newPuzzle_;
  PuzzleRecord shown_;
  std::optional<OpenedCollection> collection_;
  // Read from beside the program when "Make from my words" first needs them.
  std::optional<WordCounts> counts_;
  QScrollArea* scrollArea_;
  bool activated_ = false;
  bool outerFitted_ = false;
};

}  // namespace vantrel
