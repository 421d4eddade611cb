#include "puzzle_menu.h"

#include <QAction>
#include <QWidget>

namespace vantrel {

PuzzleMenu::PuzzleMenu(QWidget* grid) : QObject(grid), grid_(grid) {
  EnterPuzzle =
      addEntry(QStringLiteral("Enter a puzzle\u2026"), QKeySequence(Qt::CTRL | Qt::Key_E));
  NewPuzzle = addEntry(QStringLiteral("New puzzle"), QKeySequence(Qt::CTRL | Qt::Key_N));
  BuiltInPuzzle = addEntry(QStringLiteral("Built-in puzzle"), QKeySequence(Qt::CTRL | Qt::Key_R));
  ChooseDictionary =
      addEntry(QStringLiteral("Choose dictionary\u2026"), QKeySequence(Qt::CTRL | Qt::Key_O));
  grid->setContextMenuPolicy(Qt::ActionsContextMenu);

  QStringList tip{QStringLiteral("Right-click for:")};
  for (const QAction* action : grid->actions()) {
    tip << action->text() + QStringLiteral("    ") +
               action->shortcut().toString(QKeySequence::NativeText);
  }
  grid->setToolTip(tip.join(QLatin1Char('\n')));
}

QAction* PuzzleMenu::addEntry(const QString& text, const QKeySequence& shortcut) {
  auto* action = new QAction(text, grid_);
  action->setShortcut(shortcut);
  action->setShortcutContext(Qt::WindowShortcut);
  grid_->addAction(action);
  return action;
}

}  // namespace vantrel
