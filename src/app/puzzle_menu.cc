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
  PrintSheet = addEntry(QStringLiteral("Print\u2026"), QKeySequence(Qt::CTRL | Qt::Key_P));
  ExportSheet = addEntry(QStringLiteral("Export sheet\u2026"), QKeySequence());
  grid->setContextMenuPolicy(Qt::ActionsContextMenu);

  // A table, so that the keys line up in a column of their own.
  QString tip = QStringLiteral("Right-click for:<table>");
  for (const QAction* action : grid->actions()) {
    tip += QStringLiteral("<tr><td>%1</td><td style=\"padding-left: 12px\">%2</td></tr>")
               .arg(action->text().toHtmlEscaped(),
                    action->shortcut().toString(QKeySequence::NativeText).toHtmlEscaped());
  }
  grid->setToolTip(tip + QStringLiteral("</table>"));
}

QAction* PuzzleMenu::addEntry(const QString& text, const QKeySequence& shortcut) {
  auto* action = new QAction(text, grid_);
  action->setShortcut(shortcut);
  action->setShortcutContext(Qt::WindowShortcut);
  grid_->addAction(action);
  return action;
}

}  // namespace vantrel
