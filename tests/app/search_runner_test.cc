#include "search_runner.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <random>
#include <set>

#include "many_solutions.h"
#include "window_fixture.h"

namespace vantrel {
namespace {

// The lines that the search on the solver's own thread shows.
class RecordingView : public SilentSolverView {
 public:
  void AddSolutionLine(const std::string& line) override { lines << QString::fromStdString(line); }
  QStringList lines;
};

class SearchRunnerTest : public WindowFixture {
 protected:
  void SetUp() override {
    Write("Full.Dic", ManySolutionsWords());
    Create();
    form->Solver.SetPuzzle(kManySolutions);
    Show();
    SilentSolverView silent;
    form->Solver.FindPossibleWords(*dic, silent);
    form->SearchBtn->setEnabled(true);
  }

  // Calls `then` from the event loop once the search has shown a batch.
  void AfterFirstBatch(std::function<void()> then) {
    QObject::connect(
        form->Search1, &SearchRunner::progress, form.get(),
        [then, done = false](int) mutable {
          if (!std::exchange(done, true)) then();
        },
        Qt::QueuedConnection);
  }
};

TEST_F(SearchRunnerTest, ShowsWhatTheSearchOnItsOwnThreadShowsInBatches) {
  TPuzzleSolver alone = form->Solver;
  RecordingView view;
  alone.SearchForSolutions(view);
  ASSERT_EQ(view.lines.size(), kManySolutionsCount * 7);

  QSignalSpy progress(form->Search1, &SearchRunner::progress);
  QSignalSpy finished(form->Search1, &SearchRunner::finished);
  QTest::mouseClick(form->SearchBtn, Qt::LeftButton);

  EXPECT_EQ(Lines(form->Memo1), view.lines);
  // Copied, the solutions read as lines too.
  form->Memo1->selectAll();
  form->Memo1->copy();
  EXPECT_EQ(QApplication::clipboard()->text(), view.lines.join('\n'));
  EXPECT_EQ(form->Solver.SolutionWords, alone.SolutionWords);
  EXPECT_EQ(form->Solver.Grid, kManySolutions);
  EXPECT_GT(progress.size(), 1) << "all at once";
  EXPECT_LT(progress.size(), kManySolutionsCount / 10) << "a block or so at a time";
  EXPECT_EQ(progress.last().at(0).toInt(), kManySolutionsCount);
  ASSERT_EQ(finished.size(), 1);
  EXPECT_EQ(finished[0], QVariantList({kManySolutionsCount, false}));
  EXPECT_FALSE(form->Search1->StopAction->isEnabled());
  EXPECT_FALSE(form->Search1->Running());
}

TEST_F(SearchRunnerTest, EscapeStopsTheSearchAndKeepsTheBlocksShown) {
  QSignalSpy finished(form->Search1, &SearchRunner::finished);
  bool stopEnabled = false;
  AfterFirstBatch([&] {
    stopEnabled = form->Search1->StopAction->isEnabled();
    QTest::keyClick(form->Memo2, Qt::Key_Escape);
  });
  QTest::mouseClick(form->SearchBtn, Qt::LeftButton);

  EXPECT_TRUE(stopEnabled);
  const QStringList lines = Lines(form->Memo1);
  ASSERT_EQ(finished.size(), 1);
  const int shown = finished[0][0].toInt();
  EXPECT_TRUE(finished[0][1].toBool());
  EXPECT_GT(shown, 0);
  EXPECT_LT(shown, kManySolutionsCount);
  EXPECT_EQ(lines.size(), shown * 7);
  EXPECT_EQ(lines.count("Solution!"), shown);
  EXPECT_EQ(form->Solver.Grid, kManySolutions);
  EXPECT_FALSE(form->Search1->StopAction->isEnabled());
}

// A new puzzle during the search ends it and leaves the new puzzle's
// headings; a second click meanwhile starts nothing.
TEST_F(SearchRunnerTest, ANewPuzzleAbandonsTheSearch) {
  QSignalSpy finished(form->Search1, &SearchRunner::finished);
  SearchRunner::Outcome second = SearchRunner::Outcome::Finished;
  AfterFirstBatch([&] {
    second = form->Search1->Run(form->Solver);
    form->BuiltInPuzzleClick();
  });
  QTest::mouseClick(form->SearchBtn, Qt::LeftButton);

  EXPECT_EQ(second, SearchRunner::Outcome::Abandoned);
  EXPECT_EQ(Lines(form->Memo1), QStringList({"Solution ", "word sets"}));
  EXPECT_EQ(finished.size(), 0);
  EXPECT_EQ(form->Solver.Grid, PuzzleRows);
  EXPECT_FALSE(form->Search1->Running());
}

// An 8 x 8 grid and 3,000 of the words it spells, none with the Q: no block
// can use the Q's cell, and a whole search takes minutes to find none.
class LongSearchTest : public WindowFixture {
 protected:
  void SetUp() override {
    const tgrid grid = {"BBBBBBBB", "OIEUAYRS", "NQLRTMCK", "TGNDLPSH",
                        "ISAYEOUR", "ACDEFGHI", "KLMNOPRS", "TUVWXYZE"};
    std::mt19937 random(8);
    std::uniform_int_distribution<int> column(0, 7);
    std::set<std::string> words;
    while (words.size() < 3000) {
      std::string word;
      for (const std::string& row : grid)
        word += static_cast<char>(row[column(random)] - 'A' + 'a');
      if (word.find('q') == std::string::npos) words.insert(word);
    }
    QByteArray text;
    for (const std::string& word : words) text += QByteArray::fromStdString(word + '\n');
    Write("Full.Dic", text);
    Create();
    form->Solver.SetPuzzle(grid);
    Show();
    SilentSolverView silent;
    form->Solver.FindPossibleWords(*dic, silent);
    ASSERT_EQ(form->Solver.Candidates.Count(), 3000);
    form->SearchBtn->setEnabled(true);
  }
};

// The search polls the request to stop, so Escape ends it while it has
// found nothing, and the memo stays empty.
TEST_F(LongSearchTest, EscapeEndsASearchThatFindsNothing) {
  QSignalSpy finished(form->Search1, &SearchRunner::finished);
  QTimer::singleShot(0, form.get(), [&] { QTest::keyClick(form->Memo2, Qt::Key_Escape); });
  QTest::mouseClick(form->SearchBtn, Qt::LeftButton);

  ASSERT_EQ(finished.size(), 1);
  EXPECT_EQ(finished[0], QVariantList({0, true}));
  EXPECT_EQ(form->Memo1->toPlainText(), QString());
  EXPECT_FALSE(form->Search1->Running());
}

}  // namespace
}  // namespace vantrel
