#pragma once

#include <QMenuBar>

namespace vantrel {

class TForm1;

// The window's menu bar over the commands of `form`: Puzzle (the grid's
// commands but the dictionary's, then Stop search), Dictionary (Choose
// dictionary…) and Help (Keyboard shortcuts, About Vantrel). The entries are
// the grid's own actions, so that the two menus never differ.
class MenuBar : public QMenuBar {
  Q_OBJECT

 public:
  MenuBar(TForm1& form, QWidget* parent);

  QMenu* PuzzleMenu;
  QMenu* DictionaryMenu;
  QMenu* HelpMenu;
  QAction* KeyboardShortcuts;
  QAction* About;

  // The keys of the window's commands and of the grid, one per line.
  static QString ShortcutsText(const TForm1& form);
  // The program's name and version, its notice and where its about page is.
  static QString AboutText();
};

}  // namespace vantrel
