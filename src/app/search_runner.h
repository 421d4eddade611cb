#pragma once

#include <QObject>
#include <QString>
#include <mutex>
#include <thread>
#include <vector>

#include "search_stop.h"
#include "solver.h"

class QAction;
class QEventLoop;
class QWidget;

namespace vantrel {

class TMemo;

// Runs the solution search on a worker thread and appends its blocks to a
// memo in batches from the event loop, which keeps turning meanwhile. Run
// returns once the last block found is in the memo, so that a caller sees
// the same memo as after a search on its own thread; while it runs, the
// window repaints and takes input, and StopAction (Escape) ends it.
class SearchRunner : public QObject {
  Q_OBJECT

 public:
  enum class Outcome { Finished, Stopped, Abandoned };

  // `memo` takes the blocks; StopAction is a shortcut anywhere in `window`.
  SearchRunner(TMemo* memo, QWidget* window);
  ~SearchRunner() override;

  // "Stop search", Escape: enabled only while a search runs.
  QAction* StopAction;

  bool Running() const { return running_; }

  // Empties the memo and appends every block that `solver` lists for its
  // grid and candidates, searched on copies of them; afterwards
  // solver.SolutionWords is as the search left it. Does nothing and returns
  // Abandoned while a search already runs.
  Outcome Run(TPuzzleSolver& solver);

  // Ends the search, keeping the blocks shown so far; Run returns Stopped.
  void Stop();
  // Ends the search for good reason other than the user's (a new puzzle, a
  // closing window); Run returns Abandoned and reports nothing.
  void Abandon();

 signals:
  // Once a search has begun, before anything is found.
  void started();
  // After each batch: the number of solutions in the memo so far.
  void progress(int solutions);
  // Once Run ends, unless abandoned: the solutions in the memo, and whether
  // the user stopped the search.
  void finished(int solutions, bool stopped);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void end(Outcome outcome);
  // Appends up to one batch of what the worker found, and asks for the next
  // turn of the event loop when more waits; ends the loop once all is shown.
  // Called at every tick of the running search and once the worker is done.
  void appendBatch();
  void joinWorker();

  TMemo* memo_;
  QWidget* window_;

  // Blocks as the memo's paragraphs, each begun by a line feed, and where
  // each one ends in the text.
  struct Paragraphs {
    QString text;
    std::vector<qsizetype> ends;
    void Clear();
  };

  // Shared with the worker, under mutex_: the blocks found and not yet shown,
  // and whether the worker has finished.
  std::mutex mutex_;
  Paragraphs found_;
  bool workerDone_ = false;
  SearchStop cancel_;  // polled by the search, so that it ends soon after a request
  std::thread worker_;

  // The UI thread's share: blocks taken from found_ at once, shown from
  // pendingNext_ on.
  Paragraphs pending_;
  size_t pendingNext_ = 0;

  bool running_ = false;
  bool drainScheduled_ = false;  // appendBatch is due at the next turn
  int shown_ = 0;
  bool completed_ = false;    // every block the worker found is in the memo
  size_t batchBlocks_ = 512;  // the next batch's size, fitted to the time a batch took
  Outcome outcome_ = Outcome::Finished;
  QEventLoop* loop_ = nullptr;
};

}  // namespace vantrel
