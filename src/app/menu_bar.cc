/*
 * Fills a menu bar with actions that the form's grid, popup menu and search already own, and adds
 * two Help entries that open text boxes. The constructor reads those objects at once, so they must
 * exist, and the grid must have its actions, before the bar is made. An action added to the grid
 * later does not reach the Puzzle menu, whereas the shortcuts text is gathered afresh at each
 * click.
 */
#include "menu_bar.h"

#include <QAction>
#include <QMessageBox>

#include "link.h"
#include "start_options.h"
#include "u_vantrel1.h"

namespace vantrel {
namespace {

// A box with an OK button and no icon; the text is plain, as a screen reader
// reads it.
void ShowInformation(QWidget* parent, const QString& title, const QString& text) {
  QMessageBox box(QMessageBox::NoIcon, title, text, QMessageBox::Ok, parent);
  box.setTextFormat(Qt::PlainText);
  box.exec();
}

}  // namespace

MenuBar::MenuBar(TForm1& form, QWidget* parent) : QMenuBar(parent) {
  PuzzleMenu = addMenu(QStringLiteral("&Puzzle"));
  for (QAction* action : form.StringGrid1->actions()) {
    // Left out by pointer, since it gets a menu of its own below; ShortcutsText walks the same
    // list without this test and so still gives its key.
    if (action != form.PuzzleMenu1->ChooseDictionary) PuzzleMenu->addAction(action);
  }
  PuzzleMenu->addSeparator();
  PuzzleMenu->addAction(form.Search1->StopAction);

  DictionaryMenu = addMenu(QStringLiteral("&Dictionary"));
  DictionaryMenu->addAction(form.PuzzleMenu1->ChooseDictionary);

  HelpMenu = addMenu(QStringLiteral("&Help"));
  KeyboardShortcuts = HelpMenu->addAction(QStringLiteral("&Keyboard shortcuts"));
  About = HelpMenu->addAction(QStringLiteral("&About Vantrel"));
  // The form is held by reference and read at each click, so it must live as long as the entry can
  // be triggered.
  connect(KeyboardShortcuts, &QAction::triggered, this, [this, &form] {
    ShowInformation(window(), QStringLiteral("Keyboard shortcuts"), ShortcutsText(form));
  });
  connect(About, &QAction::triggered, this,
          [this] { ShowInformation(window(), QStringLiteral("About Vantrel"), AboutText()); });
}

QString MenuBar::ShortcutsText(const TForm1& form) {
  QStringList lines;
  QList<QAction*> actions = form.StringGrid1->actions();
  actions << form.Search1->StopAction;
  for (const QAction* action : actions) {
    if (action->shortcut().isEmpty()) continue;
    // The text is a copy, so dropping the mnemonic mark here leaves the menu entry's own text as
    // it is: "&Stop" is listed as "Stop".
    lines << action->shortcut().toString(QKeySequence::NativeText) + QStringLiteral("\t") +
                 action->text().remove(QLatin1Char('&'));
  }
  // The empty string comes out as a blank line between the commands' keys and the fixed ones.
  lines << QString() << QStringLiteral("Tab, Shift+Tab\tthe next or the previous control")
        << QStringLiteral("Arrow keys\tthe next cell of the grid")
        << QStringLiteral("Shift+arrow keys\ta range of cells of the grid")
        << QStringLiteral("Space\tthe button that has the focus");
  return lines.join(QLatin1Char('\n'));
}

QString MenuBar::AboutText() {
  return QString::fromStdString(VersionText()) + QStringLiteral("\n\n") +
         QStringLiteral("Solves letter-grid word puzzles over an English dictionary.\n\n") +
         LinkText().section(QStringLiteral("   "), 0, 0) + QStringLiteral("\n\nAbout page: ") +
         LinkAddress().toLocalFile();
}

}  // namespace vantrel
