#pragma once

#include <QWidget>

#include "button.h"
#include "dic.h"
#include "memo.h"
#include "new_puzzle.h"
#include "puzzle_menu.h"
#include "solver.h"
#include "static_text.h"
#include "string_grid.h"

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

  // True once the first activation has run.
  bool Activated() const { return activated_; }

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

 protected:
  bool event(QEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  void createControls(QWidget* canvas);
  void setupTabOrder();
  void fitOuterGeometry();
  // The range of 5-letter words, the solver's puzzle in Grid and the grid
  // display, and no candidates.
  void setUpPuzzle();
  // Makes `puzzle` the solver's puzzle, then the state right after start-up.
  void startPuzzle(const tgrid& puzzle);
  void restart();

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
  QScrollArea* scrollArea_;
  bool activated_ = false;
  bool outerFitted_ = false;
};

}  // namespace vantrel
