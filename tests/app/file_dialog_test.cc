/*
 * Checks how a TOpenDialog's settings become a Qt file dialog, what comes back from it, and how
 * the dictionary form asks to save when it closes. The filter helpers are tested as plain
 * functions; the other tests go through QtPrompts, with a ModalScript that answers the dialogs and
 * boxes and records what they showed. The last test works on the global MainDic and SecondDic and
 * on the installed prompts, so it has to put them back.
 */
#include "file_dialog.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QWidget>

#include "modal_script.h"
#include "qt_prompts.h"
#include "udict.h"

namespace vantrel {
namespace {

// Labels and patterns alternate, separated by bars, and each pair makes one Qt filter. Semicolons
// between patterns become spaces, and *.* becomes *, since as a wildcard *.* would miss names
// without a dot. A label with no pattern after it gives no filter.
TEST(QtNameFiltersTest, KeepsLabelsAndTranslatesPatterns) {
  struct Case {
    const char* filter;
    QStringList expected;
  } cases[] = {
      {kDictionaryFilter,
       {"Dictionaries (*.dic) (*.dic)", "Text files (*.txt) (*.txt)", "Any file (*.*) (*)"}},
      {"Word lists|*.txt;*.lst", {"Word lists (*.txt *.lst)"}},
      {"Dangling label", {}},
      {"", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.filter);
    EXPECT_EQ(QtNameFilters(c.filter), c.expected);
  }
}

TEST(QtNameFiltersTest, DefaultSuffixDropsStarAndDot) {
  EXPECT_EQ(QtDefaultSuffix("*.dic"), "dic");
  EXPECT_EQ(QtDefaultSuffix(".txt"), "txt");
  EXPECT_EQ(QtDefaultSuffix(""), "");
}

class FileDialogTest : public testing::Test {
 protected:
  QString Path(const char* name) const { return QDir(dir.path()).filePath(name); }

  QTemporaryDir dir;
  QWidget owner;
  // Declared after owner, so it is built with a finished parent and destroyed before it.
  QtPrompts prompts{&owner};
};

TEST_F(FileDialogTest, ShowsTheDictionaryDialogsSettings) {
  TOpenDialog& settings = prompts.OpenDialog1();
  settings.Title = "Select Large dictionary";
  settings.InitialDir = dir.path().toStdString();
  ModalScript script({Cancel()});
  EXPECT_FALSE(prompts.ExecuteOpenDialog(settings));

  ASSERT_EQ(script.shown.size(), 1u);
  const ShownModal& shown = script.shown[0];
  EXPECT_EQ(shown.kind, "file dialog");
  EXPECT_EQ(shown.title, "Select Large dictionary");
  EXPECT_EQ(shown.folder, dir.path());
  EXPECT_EQ(shown.filterLabels,
            QStringList({"Dictionaries (*.dic)", "Text files (*.txt)", "Any file (*.*)"}));
  EXPECT_EQ(shown.selectedFilterLabel, "Dictionaries (*.dic)");
  EXPECT_EQ(shown.defaultSuffix, "dic");
  EXPECT_TRUE(shown.qtOwnDialog);
  EXPECT_EQ(shown.acceptMode, QFileDialog::AcceptOpen);
  // AnyFile lets the user confirm a name that does not exist yet, which the first step of the next
  // test relies on.
  EXPECT_EQ(shown.fileMode, QFileDialog::AnyFile);
}

TEST_F(FileDialogTest, RemembersTheLastConfirmedFullPath) {
  // All steps share these settings, so each starts from the FileName that the one before left:
  // "new" gets the default suffix and becomes new.dic, the cancel keeps that, and words.txt has a
  // suffix and gets no second one.
  TOpenDialog& settings = prompts.OpenDialog1();
  settings.InitialDir = dir.path().toStdString();
  struct Step {
    const char* name;
    ModalAnswer answer;
    bool confirmed;
    QString fileName;
  } steps[] = {
      {"a name that does not exist, suffix added", Choose(Path("new")), true, Path("new.dic")},
      {"cancel keeps it", Cancel(), false, Path("new.dic")},
      {"a name with its own suffix", Choose(Path("words.txt")), true, Path("words.txt")},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.name);
    ModalScript script({step.answer});
    EXPECT_EQ(prompts.ExecuteOpenDialog(settings), step.confirmed);
    EXPECT_EQ(QString::fromStdString(settings.FileName), step.fileName);
  }
}

TEST_F(FileDialogTest, DictionaryFormIsMadeOnceOwnedAndHidden) {
  // The form does not exist until OpenDialog1 is first asked for; later calls give the same dialog
  // and form.
  EXPECT_EQ(prompts.DicForm(), nullptr);
  TOpenDialog* first = &prompts.OpenDialog1();
  TDicForm* form = prompts.DicForm();
  ASSERT_NE(form, nullptr);
  EXPECT_EQ(&prompts.OpenDialog1(), first);
  EXPECT_EQ(prompts.DicForm(), form);
  EXPECT_EQ(form->parent(), &owner);
  EXPECT_FALSE(form->isVisible());
  EXPECT_EQ(first->Title, "Select a dictionary");
}

// Closing the dictionary form asks about MainDic, then SecondDic, and a
// Cancel keeps the form open.
TEST_F(FileDialogTest, ClosingTheDictionaryFormAsksToSave) {
  // The fixture's prompts die with the test, so the previous ones are kept and installed again at
  // the end.
  Prompts* previous = InstallPrompts(&prompts);
  MainDic.FileName = Path("main.dic").toStdString();
  SecondDic.FileName = Path("second.dic").toStdString();
  struct Case {
    const char* name;
    bool mainModified, secondModified;
    std::vector<ModalAnswer> answers;
    QStringList questions;
    bool closes;
  } cases[] = {
      {"nothing modified", false, false, {}, {}, true},
      {"main: No", true, false, {Click(QMessageBox::No)}, {"Save " + Path("main.dic") + "?"}, true},
      {"main: Cancel, second not asked",
       true,
       true,
       {Click(QMessageBox::Cancel)},
       {"Save " + Path("main.dic") + "?"},
       false},
      {"main: No, second: Cancel",
       true,
       true,
       {Click(QMessageBox::No), Click(QMessageBox::Cancel)},
       {"Save " + Path("main.dic") + "?", "Save " + Path("second.dic") + "?"},
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Set anew for each case, so that no case depends on the flags that the one before left
    // behind.
    MainDic.Loaded = SecondDic.Loaded = true;
    MainDic.Modified = c.mainModified;
    SecondDic.Modified = c.secondModified;
    // Makes sure that the form exists, as DicForm() is null before the first call of this.
    prompts.OpenDialog1();
    ModalScript script(c.answers);
    EXPECT_EQ(prompts.DicForm()->close(), c.closes);
    QStringList questions;
    for (const ShownModal& shown : script.shown) questions << shown.text;
    EXPECT_EQ(questions, c.questions);
  }
  // These dictionaries outlive the test; with the flags cleared, no later form finds anything to
  // save.
  MainDic.Loaded = MainDic.Modified = SecondDic.Loaded = SecondDic.Modified = false;
  InstallPrompts(previous);
  // Neither No nor Cancel may write a file.
  EXPECT_FALSE(QFile::exists(Path("main.dic")));
  EXPECT_FALSE(QFile::exists(Path("second.dic")));
}

}  // namespace
}  // namespace vantrel
