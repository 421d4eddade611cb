#include "puzzle_menu.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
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
  qApp->installEventFilter(this);
}

QAction* PuzzleMenu::addEntry(const QString& text, const QKeySequence& shortcut) {
  auto* action = new QAction(text, grid_);
  action->setShortcut(shortcut);
  action->setShortcutContext(Qt::WindowShortcut);
  grid_->addAction(action);
  return action;
}

// A focused memo would take some of these keys for itself (Ctrl+E moves to
// the end of the line on X11); refusing the override leaves them to the menu.
bool PuzzleMenu::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::ShortcutOverride) return false;
  auto* widget = qobject_cast<QWidget*>(watched);
  if (widget == nullptr || widget->window() != grid_->window()) return false;
  const QKeySequence pressed(static_cast<QKeyEvent*>(event)->keyCombination());
  for (const QAction* action : grid_->actions()) {
    if (action->isEnabled() && action->shortcut() == pressed) {
      event->ignore();
      return true;
    }
  }
  return false;
}

}  // namespace vantrel
