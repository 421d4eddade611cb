/*
 * Builds the grid's actions and lets two of them win their keys from whichever control has the
 * focus. The constructor creates each action through one helper, which attaches it to the grid;
 * the context menu and the tooltip then both come from the grid's action list, so the order of
 * creation is the order shown. The event filter acts later, on key events anywhere in the grid's
 * window.
 */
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
  NewEasyPuzzle = addEntry(QStringLiteral("New easy puzzle"), QKeySequence(Qt::CTRL | Qt::Key_1));
  NewMediumPuzzle =
      addEntry(QStringLiteral("New medium puzzle"), QKeySequence(Qt::CTRL | Qt::Key_2));
  NewHardPuzzle = addEntry(QStringLiteral("New hard puzzle"), QKeySequence(Qt::CTRL | Qt::Key_3));
  MakePuzzle =
      addEntry(QStringLiteral("Make from my words\u2026"), QKeySequence(Qt::CTRL | Qt::Key_M));
  OpenPuzzles = addEntry(QStringLiteral("Open puzzles\u2026"),
                         QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_O));
  NextPuzzle = addEntry(QStringLiteral("Next puzzle"), QKeySequence(Qt::Key_PageDown));
  PreviousPuzzle = addEntry(QStringLiteral("Previous puzzle"), QKeySequence(Qt::Key_PageUp));
  SavePuzzle = addEntry(QStringLiteral("Save puzzle\u2026"), QKeySequence(Qt::CTRL | Qt::Key_S));
  PrintSheet = addEntry(QStringLiteral("Print\u2026"), QKeySequence(Qt::CTRL | Qt::Key_P));
  ExportSheet = addEntry(QStringLiteral("Export sheet\u2026"), QKeySequence());
  NextPuzzle->setEnabled(false);
  PreviousPuzzle->setEnabled(false);
  // Installed on the application, the filter sees an event before the widget it is meant for, so
  // it must pick out its own window itself.
  qApp->installEventFilter(this);
  grid->setContextMenuPolicy(Qt::ActionsContextMenu);

  // A table, so that the keys line up in a column of their own.
  QString tip = QStringLiteral("Right-click for:<table>");
  // Runs after the last addEntry, since an action added later would be missing from the tip. An
  // action without a key gets an empty second cell.
  for (const QAction* action : grid->actions()) {
    tip += QStringLiteral("<tr><td>%1</td><td style=\"padding-left: 12px\">%2</td></tr>")
               .arg(action->text().toHtmlEscaped(),
                    action->shortcut().toString(QKeySequence::NativeText).toHtmlEscaped());
  }
  grid->setToolTip(tip + QStringLiteral("</table>"));
}

// A control that takes a key for itself accepts its shortcut-override event;
// left unaccepted, the key goes to the shortcut.
bool PuzzleMenu::eventFilter(QObject* watched, QEvent* event) {
  // The type check also guards the cast below: windows and other plain objects pass through an
  // application filter too.
  if (event->type() != QEvent::ShortcutOverride || !watched->isWidgetType()) return false;
  if (static_cast<QWidget*>(watched)->window() != grid_->window()) return false;
  const QKeySequence keys(static_cast<QKeyEvent*>(event)->keyCombination());
  for (const QAction* action : {NextPuzzle, PreviousPuzzle}) {
    // Returning true keeps the event from the control, which so cannot accept it. While the action
    // is disabled the control gets the key and can scroll.
    if (action->isEnabled() && keys == action->shortcut()) return true;
  }
  return false;
}

QAction* PuzzleMenu::addEntry(const QString& text, const QKeySequence& shortcut) {
  auto* action = new QAction(text, grid_);
  action->setShortcut(shortcut);
  action->setShortcutContext(Qt::WindowShortcut);
  grid_->addAction(action);
  return action;
}

}  // namespace vantrel
