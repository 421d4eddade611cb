#pragma once

#include <QObject>
#include <QString>
#include <functional>
#include <thread>

class QEventLoop;
class QWidget;

namespace vantrel {

class Prompts;
class UiThreadPrompts;

// Runs a dictionary load on a worker thread while the event loop keeps
// turning, so that the window repaints, takes input and shows how far the
// load has got. Run returns once the load has, so that a caller sees the
// dictionary as after a load on its own thread. The load's prompts are
// shown on the UI thread in their turn (see UiThreadPrompts). Closing the
// window or quitting the application abandons the load at its next prompt
// or progress report.
class DictionaryLoad : public QObject {
  Q_OBJECT

 public:
  enum class Outcome { Finished, Abandoned };

  // A close of `window` abandons a running load.
  explicit DictionaryLoad(QWidget* window);
  ~DictionaryLoad() override;

  bool Running() const { return running_; }

  // Runs `load`, which may use CurrentPrompts() and nothing else of the UI.
  // Finished: `load` has returned, or thrown, which Run throws in turn.
  // Abandoned: it was ended early, as described above; what it did so far
  // stays as it left it, and the cursor is put back. Returns Abandoned at
  // once while a load already runs.
  Outcome Run(const std::function<void()>& load);

  // Ends the running load early; Run returns Abandoned.
  void Abandon();

 signals:
  // Once Run starts, and once it ends whatever the outcome.
  void started();
  void finished();
  // When the load first shows the hourglass: it has its file and reads it.
  void reading();
  // What the load last reported of its reading: `bytesRead` of `size` bytes
  // (0 when not known) of `fileName`.
  void progress(const QString& fileName, quint64 bytesRead, quint64 size);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void showProgress();

  QWidget* window_;
  // While a load runs: its prompts, and those they hand the UI's calls to.
  UiThreadPrompts* prompts_ = nullptr;
  Prompts* inner_ = nullptr;
  std::thread worker_;
  QEventLoop* loop_ = nullptr;
  int runs_ = 0;  // the runs so far, the one running included
  bool running_ = false;
  bool workerDone_ = false;
  bool abandoned_ = false;
};

}  // namespace vantrel
