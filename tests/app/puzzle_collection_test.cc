// The setter's tools in the window: collections opened and walked, puzzles
// saved, a puzzle made from the setter's own words, and the instructions
// memo describing whichever puzzle is shown. Over the bundled dictionary and
// data files, copied into the fixture's program folder.

#include <gtest/gtest.h>

#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "collection_file.h"
#include "file_util.h"
#include "instructions.h"
#include "make_puzzle_dialog.h"
#include "modal_script.h"
#include "puzzle_description.h"
#include "window_fixture.h"

namespace vantrel {
namespace {

// Two puzzles as `generate --answers` prints them, a clue added by hand to the
// first, and a line that cannot be read.
const char kCollection[] =
    "DNSVW,EIIKE,AGSCE,IIKIV,TNSTE\tDIGIT NECKS SKEIN VISIT WEAVE\t15\n"
    "# a comment\n"
    "ABGTW,UARLP\n"
    "ACFGW,RRYEH,ONAEO,NNCIS,TCKSC\tAEONS CYNIC FRANC GHOST WRECK\t42\tages and ruins\t"
    "level=medium\tsolutions=1\n";

// Press sends an entry's shortcut to the shown window, and a ModalScript set up beforehand answers
// the dialogs that opens, in the order of its steps.
class PuzzleCollectionTest : public WindowFixture {
 protected:
  void SetUp() override {
    for (const char* name :
         {"Full.Dic", "answers.txt", "answers-scowl50.txt", "frequencies.txt", "profane.txt"}) {
      // Done before Create, so that the files are there when the form is made. QFile::copy never
      // overwrites, so a name already present fails too, and a failed ASSERT in SetUp keeps the
      // test body from running.
      ASSERT_TRUE(QFile::copy(QString::fromStdString(ProgramDirectory() + name), Path(name)));
    }
    Create();
    Show();
  }

  QString Memo3() const { return form->Memo3->toPlainText(); }

  // The keys of `action`, with the focus in Memo1 once the window is active
  // again after any dialog.
  void Press(QAction* action) {
    // Lets the activation that follows a closed dialog arrive first: the shortcut needs its window
    // to be the active one.
    QCoreApplication::processEvents();
    ASSERT_EQ(QApplication::activeWindow(), form.get());
    form->Memo1->setFocus();
    QTest::keySequence(form->Memo1, action->shortcut());
  }
};

TEST_F(PuzzleCollectionTest, OpensACollectionAndWalksItWithItsCluesInTheMemo) {
  Write("puzzles.txt", kCollection);
  {
    ModalScript script({Choose(Path("puzzles.txt")), Click(QMessageBox::Ok)});
    Press(form->PuzzleMenu1->OpenPuzzles);
    ASSERT_EQ(script.shown.size(), 2u);
    EXPECT_EQ(script.shown[0].title, "Open puzzles");
    // The comment line counts towards the line number but not as unreadable: "ABGTW,UARLP" is the
    // third line and has two rows, fewer than the three needed.
    EXPECT_EQ(
        script.shown[1].text,
        "1 line could not be read:\n" + Path("puzzles.txt") +
            ":3: the rows must be 3 to 8 rows of as many letters A to Z, separated by commas");
  }

  EXPECT_EQ(form->Solver.Puzzle()[0], "DNSVW");
  // Cell takes the column first: column 4 of row 0 is the last letter of DNSVW.
  EXPECT_EQ(form->StringGrid1->Cell(4, 0), "W");
  EXPECT_EQ(form->ShownPuzzle().words[4], "WEAVE");
  EXPECT_FALSE(Memo3().contains("The clue")) << Memo3().toStdString();
  EXPECT_FALSE(Memo3().contains("stems"));
  EXPECT_TRUE(Memo3().contains("The rows spell 15 words")) << Memo3().toStdString();
  // The 2 counts the puzzles read, not the file's four lines.
  EXPECT_TRUE(Memo3().endsWith("Puzzle 1 of 2 in " + Path("puzzles.txt") + "."));

  for (int i = 0; i < 2; ++i) {  // the second Page Down is at the end and changes nothing
    Press(form->PuzzleMenu1->NextPuzzle);
    EXPECT_EQ(form->Solver.Puzzle()[0], "ACFGW");
    EXPECT_TRUE(Memo3().contains("The clue: ages and ruins")) << Memo3().toStdString();
    EXPECT_TRUE(Memo3().contains("Vantrel found one solution"));
    EXPECT_TRUE(Memo3().contains("Level: medium."));
  }
  // One step back is enough to leave the last puzzle, which shows that the extra Page Down did not
  // move the position past the end.
  Press(form->PuzzleMenu1->PreviousPuzzle);
  EXPECT_EQ(form->Solver.Puzzle()[0], "DNSVW");

  // Both buttons work on the puzzle shown.
  ModalScript count({Click(QMessageBox::Ok)});
  // PossiblesBtn is clicked first, as SearchBtn is disabled in a window fresh on its puzzle; its
  // word count message is the one box that `count` answers.
  QTest::mouseClick(form->PossiblesBtn, Qt::LeftButton);
  QTest::mouseClick(form->SearchBtn, Qt::LeftButton);
  EXPECT_EQ(Lines(form->Memo1).count("Solution!"), 1);

  Press(form->PuzzleMenu1->BuiltInPuzzle);
  EXPECT_EQ(Memo3(), QString::fromUtf8(kInstructions));
}

TEST_F(PuzzleCollectionTest, ACollectionWithNothingToShowChangesNothing) {
  // The UTF-8 byte order mark has to be skipped, or the line would not begin with # and could not
  // pass as a comment.
  Write("empty.txt", "\xEF\xBB\xBF# nothing yet\n");
  ModalScript script({Choose(Path("empty.txt")), Click(QMessageBox::Ok)});
  Press(form->PuzzleMenu1->OpenPuzzles);
  ASSERT_EQ(script.shown.size(), 2u);
  EXPECT_EQ(script.shown[1].text, Path("empty.txt") + " holds no puzzle to show.");
  EXPECT_EQ(form->Solver.Puzzle(), PuzzleRows);
  EXPECT_EQ(Memo3(), QString::fromUtf8(kInstructions));
  Press(form->PuzzleMenu1->NextPuzzle);  // no collection: nothing to walk
  EXPECT_EQ(form->Solver.Puzzle(), PuzzleRows);
}

TEST_F(PuzzleCollectionTest, SaveAppendsThePuzzleShownThatThenReadsBackEqual) {
  Write("puzzles.txt", kCollection);
  {
    ModalScript script({Choose(Path("puzzles.txt")), Click(QMessageBox::Ok)});
    Press(form->PuzzleMenu1->OpenPuzzles);
  }
  Press(form->PuzzleMenu1->NextPuzzle);
  // A copy, as the built-in puzzle takes the place of this one before the saved file is compared.
  const PuzzleRecord second = form->ShownPuzzle();
  {
    // The same file twice: the second save must add to it, and the count of two dialogs below
    // rules out a question about overwriting.
    ModalScript script({Choose(Path("saved.txt")), Choose(Path("saved.txt"))});
    Press(form->PuzzleMenu1->SavePuzzle);
    Press(form->PuzzleMenu1->BuiltInPuzzle);
    Press(form->PuzzleMenu1->SavePuzzle);
    ASSERT_EQ(script.shown.size(), 2u);
    EXPECT_EQ(script.shown[0].title, "Save puzzle");
  }
  const Collection saved = ReadCollection(Path("saved.txt").toStdString());
  EXPECT_EQ(saved.badLines, 0);
  EXPECT_EQ(saved.puzzles, (std::vector<PuzzleRecord>{second, BuiltInRecord()}));
}

TEST_F(PuzzleCollectionTest, MakesAPuzzleFromTheSettersWordsWithALiveVerdict) {
  ModalScript script;
  // Runs while the dialog is open and Press has not yet returned, so the checks on the form wait
  // until after it.
  script.Then([](QDialog* d) {
    auto* dialog = qobject_cast<MakePuzzleDialog*>(d);
    ASSERT_NE(dialog, nullptr);
    const QString verdict = dialog->Verdict()->text();
    EXPECT_TRUE(verdict.startsWith("Type 5 words")) << verdict.toStdString();
    const char* words[] = {"apple", "brain", "glass", "tulip", "watch"};
    for (int i = 0; i < 5; ++i) QTest::keyClicks(dialog->Word(i), words[i]);
    EXPECT_TRUE(dialog->OkButton()->isEnabled()) << "several solutions make a puzzle too";
    const QString rivals = dialog->Verdict()->text();
    // The count includes the setter's own solution. The second letters of BRAIN and GLASS share a
    // row, so R and L can trade places and give BLAIN and GRASS.
    EXPECT_TRUE(rivals.startsWith("2 solutions. Besides yours:\n  APPLE BLAIN GRASS TULIP WATCH\n"))
        << rivals.toStdString();
    EXPECT_TRUE(rivals.contains("\n  BRAIN \u2192 ")) << rivals.toStdString();

    dialog->Word(1)->clear();
    QTest::keyClicks(dialog->Word(1), "bxain");
    EXPECT_EQ(dialog->Verdict()->text(), "BXAIN is not in the dictionary.");
    EXPECT_FALSE(dialog->OkButton()->isEnabled());
    dialog->Word(1)->clear();
    QTest::keyClicks(dialog->Word(1), "angel");
    // ANGEL and APPLE both begin with A.
    EXPECT_TRUE(dialog->Verdict()->text().contains("the initials repeat"));
    dialog->Word(1)->clear();
    QTest::keyClicks(dialog->Word(1), "bread");
    // Trading R and L would now give BLEAD, which is not in the dictionary, so GRASS has no
    // partner and the setter's solution stands alone.
    EXPECT_TRUE(dialog->Verdict()->text().startsWith("One solution"))
        << dialog->Verdict()->text().toStdString();
    QTest::keyClicks(dialog->Clue(), "fruit, bread, glass and flowers");
    ASSERT_TRUE(dialog->OkButton()->isEnabled());
    dialog->OkButton()->click();
  });
  Press(form->PuzzleMenu1->MakePuzzle);
  ASSERT_EQ(script.shown.size(), 1u);
  // The built-in puzzle's top row is ABGTW as well, so it is the words and the clue below that
  // tell the new puzzle apart.
  EXPECT_EQ(form->Solver.Puzzle()[0], "ABGTW");
  EXPECT_EQ(form->ShownPuzzle().words,
            (std::vector<std::string>{"APPLE", "BREAD", "GLASS", "TULIP", "WATCH"}));
  EXPECT_TRUE(Memo3().contains("The clue: fruit, bread, glass and flowers"))
      << Memo3().toStdString();
  EXPECT_TRUE(Memo3().contains("Vantrel found one solution"));
  EXPECT_FALSE(Memo3().contains("stems"));
  EXPECT_EQ(dic->MinLength, 5);
}

TEST_F(PuzzleCollectionTest, ANewPuzzleAtALevelSaysSoInTheMemo) {
  for (auto [action, level] : {std::pair{form->PuzzleMenu1->NewEasyPuzzle, "easy"},
                               std::pair{form->PuzzleMenu1->NewHardPuzzle, "hard"}}) {
    Press(action);
    EXPECT_EQ(form->ShownPuzzle().level, ParseLevel(level));
    EXPECT_TRUE(Memo3().contains(QString("Level: %1.").arg(level))) << Memo3().toStdString();
    EXPECT_TRUE(Memo3().startsWith(QString::fromStdString(RulesParagraph(5))));
    EXPECT_FALSE(Memo3().contains("stems"));
  }
}

TEST_F(PuzzleCollectionTest, APuzzleFromTheCommandLineIsDescribedAsItIs) {
  // The rows of the first puzzle in kCollection, without its words or counts: the memo then has
  // the rules to give and nothing more.
  const tgrid rows = {"DNSVW", "EIIKE", "AGSCE", "IIKIV", "TNSTE"};
  form->StartWith(rows);
  EXPECT_EQ(Memo3(), QString::fromStdString(RulesParagraph(5)));
  EXPECT_EQ(form->Solver.Puzzle(), rows);
  // The built-in puzzle is known by its rows even when they come in this way, and gets its full
  // record and instructions.
  form->StartWith(PuzzleRows);
  EXPECT_EQ(Memo3(), QString::fromUtf8(kInstructions));
  EXPECT_EQ(form->ShownPuzzle(), BuiltInRecord());
}

TEST(PuzzleDescriptionTest, TheRulesAtSizeFiveAreTheFirstParagraphOfTheInstructions) {
  // rfind from position 0 tests for a prefix; the blank line added to it proves that the paragraph
  // ends there.
  EXPECT_EQ(std::string(kInstructions).rfind(RulesParagraph(5) + "\n\n", 0), 0u);
  PuzzleRecord entered;
  // The rows are the same in both calls below: the flag decides between the rules alone and the
  // full text.
  entered.rows = BuiltInRecord().rows;
  EXPECT_EQ(PuzzleDescription(entered, false), RulesParagraph(5));
  EXPECT_EQ(PuzzleDescription(entered, true), kInstructions);
}

}  // namespace
}  // namespace vantrel
