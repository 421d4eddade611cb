/*
 * Drives the ChooseDictionary action of a shown window and checks what a choice does to the loaded
 * words, the stored setting and the search buttons. The fixture first loads a five-word Full.Dic
 * and lists its candidates, so there is state to lose. Each test then scripts the file dialog and
 * the boxes that may follow it, triggers the action, and checks either the newly loaded words or,
 * through ExpectUnchanged, that a refused or failed choice left the old state alone.
 */
#include <gtest/gtest.h>

#include <QTest>

#include "modal_script.h"
#include "qt_printers.h"
#include "window_fixture.h"

namespace vantrel {
namespace {

class DictionaryChoiceTest : public WindowFixture {
 protected:
  void SetUp() override {
    Write("Full.Dic", "auasp bapie grtis tlllh wpacn\n");
    Create();
    Show();
    // The click below ends in a box with the word count, so the script that answers it has to
    // exist first.
    ModalScript script({Click(QMessageBox::Ok)});
    QTest::mouseClick(form->PossiblesBtn, Qt::LeftButton);
  }

  // SetUp finds Full.Dic without asking and stores nothing, so a Dic.ini here could only come from
  // the choice under test. The enabled SearchBtn and the five candidates show that the window did
  // not start afresh.
  void ExpectUnchanged() {
    EXPECT_EQ(dic->WordCount(), 5);
    EXPECT_EQ(dic->FileName, Path("Full.Dic").toStdString());
    EXPECT_TRUE(dic->IsWord("AUASP"));
    EXPECT_FALSE(QFile::exists(Path("Dic.ini")));
    EXPECT_TRUE(form->SearchBtn->isEnabled());
    EXPECT_EQ(form->Solver.Candidates.Count(), 5);
  }
};

// A name without an extension is taken as typed, and stored once loaded.
TEST_F(DictionaryChoiceTest, AFileThatLoadsReplacesTheWordsAndIsStored) {
  Write("american-english", "zebra\nstems\n");
  ModalScript script({Choose(Path("american-english"))});
  form->PuzzleMenu1->ChooseDictionary->trigger();

  ASSERT_EQ(script.shown.size(), 1u);
  EXPECT_EQ(script.shown[0].title, "Select Large dictionary");
  EXPECT_EQ(script.shown[0].folder, dir.path());
  EXPECT_EQ(script.shown[0].fileMode, QFileDialog::ExistingFile);
  EXPECT_EQ(script.shown[0].defaultSuffix, "");
  EXPECT_EQ(dic->FileName, Path("american-english").toStdString());
  EXPECT_EQ(dic->WordCount(), 2);
  EXPECT_TRUE(dic->IsWord("ZEBRA"));
  QFile ini(Path("Dic.ini"));
  ASSERT_TRUE(ini.open(QIODevice::ReadOnly));
  EXPECT_TRUE(ini.readAll().contains(("Large Dictionary=" + Path("american-english")).toUtf8()));
  EXPECT_FALSE(form->SearchBtn->isEnabled());  // a fresh start over the new words
}

// The dialog itself refuses a name that does not exist, and stays open.
TEST_F(DictionaryChoiceTest, AMissingFileCannotBeChosen) {
  bool stayedOpen = false;
  ModalScript script({[&](QDialog* d) {
                        auto* dialog = qobject_cast<QFileDialog*>(d);
                        dialog->selectFile(Path("missing"));
                        // accept() is protected in QFileDialog but public in QDialog. It is
                        // virtual, so the file dialog's own check still runs.
                        static_cast<QDialog*>(dialog)->accept();
                        stayedOpen = dialog->isVisible();
                        // The dialog is still open after the refusal, so the script has to end it
                        // itself.
                        dialog->reject();
                      },
                      Click(QMessageBox::Ok)});
  form->PuzzleMenu1->ChooseDictionary->trigger();
  ASSERT_EQ(script.shown.size(), 2u);
  EXPECT_TRUE(script.shown[1].text.contains("missing")) << script.shown[1].text.toStdString();
  EXPECT_TRUE(stayedOpen);
  ExpectUnchanged();
}

TEST_F(DictionaryChoiceTest, AFileThatFailsToLoadKeepsTheDictionaryAndTheSettings) {
  // This file exists, so the dialog accepts it and the failure comes only when it is read.
  ModalScript script({Choose("/proc/self/mem"), Click(QMessageBox::Ok)});
  form->PuzzleMenu1->ChooseDictionary->trigger();
  ASSERT_EQ(script.shown.size(), 2u);
  EXPECT_EQ(script.shown[1].icon, QMessageBox::Critical);
  EXPECT_TRUE(script.shown[1].text.contains("/proc/self/mem"))
      << script.shown[1].text.toStdString();
  ExpectUnchanged();
}

TEST_F(DictionaryChoiceTest, AFileThatIsNotAWordListIsLoadedOnlyWhenTheUserSaysSo) {
  // The literal is split because E is a hex digit: unsplit, the escape would be read as \x7fE,
  // which does not fit a char.
  Write("program", QByteArray("\x7f"
                              "ELF\nzebra\n"));
  {
    ModalScript script({Choose(Path("program")), Click(QMessageBox::No)});
    form->PuzzleMenu1->ChooseDictionary->trigger();
    ASSERT_EQ(script.shown.size(), 2u);
    EXPECT_EQ(script.shown[1].text,
              Path("program") + " does not look like a word list. Load it all the same?");
    ExpectUnchanged();
  }
  // The same file brings the question again, so the earlier No was not remembered as an answer.
  ModalScript script({Choose(Path("program")), Click(QMessageBox::Yes)});
  form->PuzzleMenu1->ChooseDictionary->trigger();
  EXPECT_EQ(dic->FileName, Path("program").toStdString());
  EXPECT_TRUE(dic->IsWord("ZEBRA"));
}

// A packed dictionary is binary, but a word list.
TEST_F(DictionaryChoiceTest, APackedDictionaryLoadsWithoutAQuestion) {
  dic->WriteDictionary(Path("copy.dic").toStdString());
  // One answer only: a question after the dialog would make shown.size() 2.
  ModalScript script({Choose(Path("copy.dic"))});
  form->PuzzleMenu1->ChooseDictionary->trigger();
  EXPECT_EQ(script.shown.size(), 1u);
  EXPECT_EQ(dic->FileName, Path("copy.dic").toStdString());
  EXPECT_EQ(dic->WordCount(), 5);
}

}  // namespace
}  // namespace vantrel
