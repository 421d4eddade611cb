#include "search_runner.h"

#include <QAction>
#include <QElapsedTimer>
#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <exception>

#include "memo.h"
#include "ticking_loop.h"

namespace vantrel {
namespace {

// A batch takes about this long to append, so that the event loop turns
// several times within 100 ms, and no batch is smaller or larger than these.
constexpr qint64 kBatchNanoseconds = 20'000'000;
constexpr size_t kFewestBlocks = 64;
constexpr size_t kMostBlocks = 50'000;
// While the worker goes on, what it found is shown this often, so that a
// batch holds more than a block or two.
constexpr int kGatherMilliseconds = 15;

// Appends a block's paragraph: a line feed, then an empty line, "Solution!"
// and the words, broken by line separators.
void AppendParagraph(const TSolutionWords& words, QString& text) {
  text += QLatin1Char('\n');
  text += QChar::LineSeparator;
  text += QLatin1StringView("Solution!");
  for (const std::string& word : words) {
    text += QChar::LineSeparator;
    text += QLatin1StringView(word.data(), static_cast<qsizetype>(word.size()));
  }
}

}  // namespace

void SearchRunner::Paragraphs::Clear() {
  text.clear();
  ends.clear();
}

SearchRunner::SearchRunner(TMemo* memo, QWidget* window)
    : QObject(window), memo_(memo), window_(window) {
  StopAction = new QAction(QStringLiteral("Stop search"), window);
  StopAction->setShortcut(QKeySequence(Qt::Key_Escape));
  StopAction->setShortcutContext(Qt::WindowShortcut);
  StopAction->setEnabled(false);
  window->addAction(StopAction);
  connect(StopAction, &QAction::triggered, this, &SearchRunner::Stop);
}

SearchRunner::~SearchRunner() {
  cancel_.Request();
  joinWorker();
}

SearchRunner::Outcome SearchRunner::Run(TPuzzleSolver& solver) {
  if (running_) return Outcome::Abandoned;
  memo_->ClearLines();
  running_ = true;
  outcome_ = Outcome::Finished;
  shown_ = 0;
  completed_ = false;
  cancel_.Clear();
  workerDone_ = false;
  found_.Clear();
  pending_.Clear();
  pendingNext_ = 0;
  StopAction->setEnabled(true);
  QWidget* window = window_->window();
  window->installEventFilter(this);
  emit started();

  TSolutionWords lastWords = solver.SolutionWords;
  std::exception_ptr error;
  worker_ = std::thread([this, copy = solver, &lastWords, &error]() mutable {
    try {
      copy.ForEachSolution(
          [&](const TSolutionWords& words) {
            std::lock_guard lock(mutex_);
            AppendParagraph(words, found_.text);
            found_.ends.push_back(found_.text.size());
            return !cancel_.Requested();
          },
          &cancel_);
    } catch (...) {
      error = std::current_exception();
    }
    lastWords = copy.SolutionWords;
    {
      std::lock_guard lock(mutex_);
      workerDone_ = true;
    }
    // The rest at once, without waiting for the next tick.
    QMetaObject::invokeMethod(this, &SearchRunner::appendBatch, Qt::QueuedConnection);
  });

  // A tick while a drain is due would append a second batch in the same turn.
  RunTickingLoop(loop_, kGatherMilliseconds, [this] {
    if (!drainScheduled_) appendBatch();
  });
  // An application that quits ends every event loop, this one too.
  if (outcome_ == Outcome::Finished && !completed_) outcome_ = Outcome::Abandoned;
  cancel_.Request();
  joinWorker();
  solver.SolutionWords = lastWords;
  found_.Clear();
  pending_.Clear();
  window->removeEventFilter(this);
  StopAction->setEnabled(false);
  running_ = false;
  if (error) std::rethrow_exception(error);
  if (outcome_ != Outcome::Abandoned) emit finished(shown_, outcome_ == Outcome::Stopped);
  return outcome_;
}

void SearchRunner::Stop() {
  if (running_ && outcome_ == Outcome::Finished) end(Outcome::Stopped);
}

void SearchRunner::Abandon() {
  if (running_) end(Outcome::Abandoned);
}

void SearchRunner::end(Outcome outcome) {
  outcome_ = outcome;
  cancel_.Request();
  pending_.Clear();
  pendingNext_ = 0;
  std::lock_guard lock(mutex_);
  found_.Clear();
  if (workerDone_ && loop_ != nullptr) loop_->quit();
}

bool SearchRunner::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::Close) Abandon();
  return QObject::eventFilter(watched, event);
}

void SearchRunner::appendBatch() {
  if (!running_) return;
  bool workerDone;
  bool foundWaiting;
  {
    std::lock_guard lock(mutex_);
    if (pendingNext_ == pending_.ends.size()) {
      // What the worker found since the last take, all at once.
      pending_.Clear();
      pendingNext_ = 0;
      std::swap(pending_, found_);
    }
    workerDone = workerDone_;
    foundWaiting = !found_.ends.empty();
  }
  const size_t take = std::min(batchBlocks_, pending_.ends.size() - pendingNext_);
  const qsizetype begin = pendingNext_ == 0 ? 0 : pending_.ends[pendingNext_ - 1];
  pendingNext_ += take;
  const bool more = pendingNext_ < pending_.ends.size() || foundWaiting;
  const bool done = workerDone && !more;
  if (take != 0 && !cancel_.Requested()) {
    QElapsedTimer timer;
    timer.start();
    memo_->AddParagraphs(
        QStringView(pending_.text).sliced(begin, pending_.ends[pendingNext_ - 1] - begin));
    shown_ += static_cast<int>(take);
    emit progress(shown_);
    const qint64 spent = std::max<qint64>(timer.nsecsElapsed(), 1);
    batchBlocks_ = std::clamp<size_t>(take * kBatchNanoseconds / spent, kFewestBlocks, kMostBlocks);
  }
  if (done) {
    completed_ = true;
    if (loop_ != nullptr) loop_->quit();
  } else if (more && !drainScheduled_) {
    // The rest at the next turn of the event loop, without waiting to gather.
    drainScheduled_ = true;
    QTimer::singleShot(0, this, [this] {
      drainScheduled_ = false;
      appendBatch();
    });
  }
}

void SearchRunner::joinWorker() {
  if (worker_.joinable()) worker_.join();
}

}  // namespace vantrel
