#pragma once

#include <QObject>

class QAction;
class QWidget;

namespace vantrel {

// The puzzle's commands on the grid: its right-click menu, each entry also a
// shortcut anywhere in the grid's window, and a tooltip on the grid that
// names them. Next puzzle and Previous puzzle start disabled; while they are
// enabled their keys (Page Down, Page Up) reach them from every control of
// the window, the memos included, which would otherwise take the keys to
// scroll.
class PuzzleMenu : public QObject {
  Q_OBJECT

 public:
  explicit PuzzleMenu(QWidget* grid);

  QAction* EnterPuzzle;       // "Enter a puzzle…", Ctrl+E
  QAction* NewPuzzle;         // "New puzzle", Ctrl+N
  QAction* BuiltInPuzzle;     // "Built-in puzzle", Ctrl+R
  QAction* ChooseDictionary;  // "Choose dictionary…", Ctrl+O
  QAction* PrintSheet;        // "Print…", Ctrl+P
  QAction* ExportSheet;       // "Export sheet…", no key
  QAction* NewEasyPuzzle;     // "New easy puzzle", Ctrl+1
  QAction* NewMediumPuzzle;   // "New medium puzzle", Ctrl+2
  QAction* NewHardPuzzle;     // "New hard puzzle", Ctrl+3
  QAction* MakePuzzle;        // "Make from my words…", Ctrl+M
  QAction* OpenPuzzles;       // "Open puzzles…", Ctrl+Shift+O
  QAction* NextPuzzle;        // "Next puzzle", Page Down
  QAction* PreviousPuzzle;    // "Previous puzzle", Page Up
  QAction* SavePuzzle;        // "Save puzzle…", Ctrl+S

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QAction* addEntry(const QString& text, const QKeySequence& shortcut);

  QWidget* grid_;
};

}  // namespace vantrel
