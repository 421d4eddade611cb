// The window's dictionary loads run off the event loop: it keeps turning,
// the status line shows how far the load has got, every prompt of the load
// is shown on the UI thread, and a window closed mid-load ends cleanly.

#include "dictionary_load.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QFile>
#include <QLabel>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "app_cursor.h"
#include "main_window.h"
#include "modal_script.h"
#include "qt_prompts.h"
#include "ui_thread_prompts.h"
#include "window_fixture.h"

namespace vantrel {
namespace {

bool OnUiThread() { return QThread::currentThread() == qApp->thread(); }

// A word list of 40 MB: however the import splits it, it reads it in
// several chunks and so reports its progress several times.
QByteArray LargeWordList() {
  constexpr qsizetype kSize = 40 << 20;
  QByteArray text;
  text.reserve(kSize + 16);
  for (int i = 0; text.size() < kSize; ++i) {
    text += 'w';
    for (int n = i % 100000; n > 0; n /= 10) text += static_cast<char>('a' + n % 10);
    text += '\n';
  }
  return text;
}

// The window's prompts, recording the progress shown and running a hook at
// the first report, all on the UI thread.
class RecordingPrompts : public QtPrompts {
 public:
  using QtPrompts::QtPrompts;

  void ShowProgress(const std::string& fileName, uint64_t bytesRead, uint64_t size) override {
    onUiThread = onUiThread && OnUiThread();
    names.push_back(fileName);
    reports.push_back(bytesRead);
    sizes.push_back(size);
    shown = reports.size();
    if (reports.size() == 1 && atFirstReport) atFirstReport();
  }

  std::vector<std::string> names;
  std::vector<uint64_t> reports;
  std::vector<uint64_t> sizes;
  // The cursor that a load notes as it starts reading, once the file is
  // open; the hook runs there, once.
  int Cursor() const override {
    if (atLoadCursor && &CurrentPrompts() != this) std::exchange(atLoadCursor, nullptr)();
    return QtPrompts::Cursor();
  }

  mutable std::function<void()> atLoadCursor;
  std::atomic<size_t> shown = 0;  // reports.size(), for a load to wait on
  bool onUiThread = true;
  std::function<void()> atFirstReport;
};

class DictionaryLoadTest : public ProgramFolderTest {
 protected:
  void TearDown() override {
    window.reset();
    InstallPrompts(previous_);
    SetAppCursor(crDefault);
  }

  void Create() {
    dic = std::make_unique<TDic>(false, ProgramDir());
    window = std::make_unique<MainWindow>(*dic);
    prompts = std::make_unique<RecordingPrompts>(window->Form1);
    previous_ = InstallPrompts(prompts.get());
  }

  // Shows the window; its first activation loads the dictionary.
  void Show() {
    window->show();
    window->activateWindow();
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
  }

  std::unique_ptr<TDic> dic;
  std::unique_ptr<MainWindow> window;
  std::unique_ptr<RecordingPrompts> prompts;

 private:
  Prompts* previous_ = nullptr;
};

// While the start-up load runs, a timer goes on firing, the status line
// tells how far the load has got, and what needs the dictionary does
// nothing; afterwards the window is as after any load.
TEST_F(DictionaryLoadTest, TheEventLoopTurnsAndTheStatusLineShowsProgress) {
  const QByteArray words = LargeWordList();
  Write("Full.Dic", words);
  Create();
  TForm1& form = *window->Form1;
  int firedWhileLoading = 0;
  QTimer timer;
  timer.setInterval(0);
  QObject::connect(&timer, &QTimer::timeout, [&] { firedWhileLoading += form.Load1->Running(); });
  timer.start();
  QStringList statusTexts;
  auto noteStatus = [&] { statusTexts << window->Status->Search->text(); };
  QObject::connect(form.Load1, &DictionaryLoad::reading, noteStatus);
  QObject::connect(form.Load1, &DictionaryLoad::progress, noteStatus);
  QStringList memo2Before;
  prompts->atFirstReport = [&] {
    memo2Before = Lines(form.Memo2);
    // Any box these opened would find no scripted answer and fail the test.
    ModalScript none;
    QTest::mouseClick(form.PossiblesBtn, Qt::LeftButton);
    form.PuzzleMenu1->NewPuzzle->trigger();
    form.PuzzleMenu1->ChooseDictionary->trigger();
    form.PuzzleMenu1->BuiltInPuzzle->trigger();
    EXPECT_EQ(Lines(form.Memo2), memo2Before);
    EXPECT_TRUE(form.StringGrid1->Cell(0, 0).isEmpty());
  };
  Show();

  EXPECT_GT(firedWhileLoading, 0);
  // The UI shows the latest report at each of its turns, so how many it
  // shows depends on the machine; the last one is always among them.
  EXPECT_TRUE(prompts->onUiThread);
  ASSERT_FALSE(prompts->reports.empty());
  EXPECT_EQ(prompts->reports.back(), static_cast<uint64_t>(words.size()));
  EXPECT_TRUE(std::is_sorted(prompts->reports.begin(), prompts->reports.end()));
  for (size_t i = 0; i < prompts->reports.size(); ++i) {
    EXPECT_EQ(prompts->names[i], Path("Full.Dic").toStdString());
    EXPECT_EQ(prompts->sizes[i], static_cast<uint64_t>(words.size()));
  }
  ASSERT_GE(statusTexts.size(), 2);
  EXPECT_EQ(statusTexts.takeFirst(), QStringLiteral("Loading dictionary\u2026"));
  for (const QString& text : statusTexts) {
    EXPECT_TRUE(text.startsWith(QStringLiteral("Loading Full.Dic\u2026 ")) &&
                text.endsWith(QStringLiteral(" %")))
        << text.toStdString();
  }
  EXPECT_EQ(statusTexts.back(), QStringLiteral("Loading Full.Dic\u2026 100 %"));
  EXPECT_FALSE(memo2Before.isEmpty());

  EXPECT_EQ(dic->WordCount(), 100000);
  EXPECT_TRUE(dic->IsWord("WBCD"));
  EXPECT_EQ(form.StringGrid1->Cell(0, 0), QStringLiteral("A"));
  EXPECT_EQ(window->Status->Search->text(), QString());
  EXPECT_EQ(window->Status->Dictionary->text(), QStringLiteral("Full.Dic: 100,000 words"));
  EXPECT_EQ(AppCursor(), crDefault);
}

TEST(StatusLineLoadingTest, TellsThePartReadOrTheMiBWhenTheSizeIsUnknown) {
  const struct {
    quint64 bytesRead, size;
    const char* text;
  } cases[] = {
      {50, 200, "Loading w.txt\u2026 25 %"},
      {200, 200, "Loading w.txt\u2026 100 %"},
      {quint64{12} << 20, 0, "Loading w.txt\u2026 12 MiB"},  // a stream
      {quint64{3} << 20, 100, "Loading w.txt\u2026 3 MiB"},  // a file that grew
  };
  for (const auto& c : cases) {
    EXPECT_EQ(StatusLine::Loading("w.txt", c.bytesRead, c.size), QString::fromUtf8(c.text));
  }
}

// The runner on its own, over a load that waits until each report has been
// shown: every step reaches the status line and the prompts, on the UI
// thread, in order; a close ends the load at its next report.
TEST_F(DictionaryLoadTest, EveryReportOfALoadReachesTheUiThreadAndACloseEndsIt) {
  Write("Full.Dic", "zebra\n");
  Create();
  Show();
  DictionaryLoad& load = *window->Form1->Load1;
  QStringList statusTexts;
  QObject::connect(&load, &DictionaryLoad::progress,
                   [&] { statusTexts << window->Status->Search->text(); });
  prompts->reports.clear();
  prompts->shown = 0;
  std::atomic<bool> closing = false;
  // A UI thread that stops turning fails the test in ten seconds, not hangs it.
  auto reportInSteps = [&](size_t steps) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    for (size_t i = 1; i <= steps; ++i) {
      CurrentPrompts().ShowProgress("/words/list.txt", i, 4);
      while (prompts->shown < i && !closing && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
      if (closing) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
  };
  EXPECT_EQ(load.Run([&] { reportInSteps(4); }), DictionaryLoad::Outcome::Finished);
  EXPECT_EQ(prompts->reports, (std::vector<uint64_t>{1, 2, 3, 4}));
  EXPECT_TRUE(prompts->onUiThread);
  EXPECT_EQ(statusTexts,
            (QStringList{"Loading list.txt\u2026 25 %", "Loading list.txt\u2026 50 %",
                         "Loading list.txt\u2026 75 %", "Loading list.txt\u2026 100 %"}));

  prompts->reports.clear();
  prompts->shown = 0;
  prompts->atFirstReport = [&] {
    closing = true;
    window->close();
  };
  bool abandonedSeen = false;
  EXPECT_EQ(load.Run([&] {
    try {
      reportInSteps(1000);
    } catch (const LoadAbandoned&) {
      abandonedSeen = true;
      throw;
    }
  }),
            DictionaryLoad::Outcome::Abandoned);
  EXPECT_TRUE(abandonedSeen);
  EXPECT_EQ(prompts->reports.size(), 1u);

  // What the abandoned load left queued does not end the next one.
  prompts->reports.clear();
  prompts->shown = 0;
  prompts->atFirstReport = nullptr;
  closing = false;
  EXPECT_EQ(load.Run([&] { reportInSteps(2); }), DictionaryLoad::Outcome::Finished);
  EXPECT_EQ(prompts->reports, (std::vector<uint64_t>{1, 2}));
}

// The file dialog and the message of a load are shown on the UI thread, in
// their order, with the hourglass of the load between them where it is set.
TEST_F(DictionaryLoadTest, ThePromptsOfALoadAreShownOnTheUiThread) {
  Write("words.txt", "zebra stems\n");
  Create();
  std::vector<bool> answeredOnUiThread;
  QStringList statusWhileAsked;  // nothing is read while the user is asked
  auto onUi = [&](ModalAnswer answer) -> ModalAnswer {
    return [&, answer](QDialog* d) {
      answeredOnUiThread.push_back(OnUiThread());
      statusWhileAsked << window->Status->Search->text();
      answer(d);
    };
  };
  {
    ModalScript script({onUi(Choose(Path("gone.dic"))), onUi(Click(QMessageBox::Ok))});
    Show();
    ASSERT_EQ(script.shown.size(), 2u);
    EXPECT_EQ(script.shown[0].title, "Select Large dictionary");
    EXPECT_EQ(script.shown[1].text, "Dictionary file " + Path("gone.dic") + " not found");
  }
  EXPECT_EQ(answeredOnUiThread, std::vector<bool>(2, true));
  EXPECT_EQ(dic->WordCount(), 0);

  // Choose dictionary… loads through the same path.
  ModalScript script({onUi(Choose(Path("words.txt")))});
  window->Form1->PuzzleMenu1->ChooseDictionary->trigger();
  EXPECT_EQ(answeredOnUiThread, std::vector<bool>(3, true));
  EXPECT_EQ(statusWhileAsked, QStringList(3, QString()));
  EXPECT_EQ(dic->WordCount(), 2);
  EXPECT_EQ(window->Status->Dictionary->text(), QStringLiteral("words.txt: 2 words"));
}

// A window closed while its dictionary loads, here as the load starts to
// read, ends the load at its first report: no words, no settings written,
// the cursor back as it was. At start-up the window is still set up; a later
// choice keeps the dictionary that was open.
TEST_F(DictionaryLoadTest, ClosingTheWindowMidLoadEndsTheLoadCleanly) {
  for (bool atStartUp : {true, false}) {
    SCOPED_TRACE(atStartUp ? "at start-up" : "a chosen dictionary");
    TearDown();
    QFile::remove(Path("Dic.ini"));
    Write("Full.Dic", atStartUp ? "zebra stems\n" : "auasp bapie grtis tlllh wpacn\n");
    Write("other.txt", "zebra stems\n");
    Create();
    auto closeWindow = [&] { window->close(); };
    if (atStartUp) prompts->atLoadCursor = closeWindow;
    Show();
    if (!atStartUp) {
      prompts->reports.clear();  // the start-up's
      prompts->atLoadCursor = closeWindow;
      ModalScript script({Choose(Path("other.txt"))});
      window->Form1->PuzzleMenu1->ChooseDictionary->trigger();
    }
    EXPECT_FALSE(prompts->atLoadCursor);  // it ran
    EXPECT_TRUE(prompts->reports.empty());
    EXPECT_FALSE(window->Form1->Load1->Running());
    EXPECT_FALSE(QFile::exists(Path("Dic.ini")));
    EXPECT_EQ(AppCursor(), crDefault);
    EXPECT_EQ(dic->WordCount(), atStartUp ? 0 : 5);
    EXPECT_EQ(dic->FileName, atStartUp ? "" : Path("Full.Dic").toStdString());
    EXPECT_EQ(window->Form1->StringGrid1->Cell(0, 0), QStringLiteral("A"));
  }
}

}  // namespace
}  // namespace vantrel
