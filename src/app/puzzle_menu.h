#pragma once

#include <QObject>

class QAction;
class QWidget;

namespace vantrel {

// The puzzle's commands on the grid: its right-click menu, each entry also a
// shortcut anywhere in the grid's window, and a tooltip on the grid that
// names them.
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

 private:
  QAction* addEntry(const QString& text, const QKeySequence& shortcut);

  QWidget* grid_;
};

}  // namespace vantrel
