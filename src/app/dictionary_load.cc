#include "dictionary_load.h"

#include <QEvent>
#include <QFile>
#include <QWidget>
#include <exception>

#include "prompts.h"
#include "ticking_loop.h"
#include "ui_thread_prompts.h"

namespace vantrel {

DictionaryLoad::DictionaryLoad(QWidget* window) : QObject(window), window_(window) {}

DictionaryLoad::~DictionaryLoad() {
  if (prompts_ != nullptr) prompts_->Abandon();
  if (worker_.joinable()) worker_.join();
}

DictionaryLoad::Outcome DictionaryLoad::Run(const std::function<void()>& load) {
  if (running_) return Outcome::Abandoned;
  running_ = true;
  workerDone_ = false;
  abandoned_ = false;
  Prompts& inner = CurrentPrompts();
  const int cursor = inner.Cursor();
  UiThreadPrompts prompts(inner, this);
  prompts.cursorChanged = [this, reading = false](int shape) mutable {
    if (shape != crHourGlass || reading) return;
    reading = true;
    emit this->reading();
  };
  prompts_ = &prompts;
  inner_ = &inner;
  Prompts* previous = InstallPrompts(&prompts);
  QWidget* window = window_->window();
  window->installEventFilter(this);
  emit started();

  std::exception_ptr error;
  const int run = ++runs_;
  worker_ = std::thread([this, &load, &error, run] {
    try {
      load();
    } catch (...) {
      error = std::current_exception();
    }
    // Queued behind every prompt the load raised, so that all of them have
    // been shown when the loop ends. After an abandoned run it comes too
    // late, and must not end a later one.
    QMetaObject::invokeMethod(
        this,
        [this, run] {
          if (run != runs_) return;
          workerDone_ = true;
          if (loop_ != nullptr) loop_->quit();
        },
        Qt::QueuedConnection);
  });

  RunTickingLoop(loop_, UiThreadPrompts::kProgressMilliseconds, [this] { showProgress(); });
  // An application that quits ends every event loop, this one too.
  if (!workerDone_) abandoned_ = true;
  if (abandoned_) prompts.Abandon();
  worker_.join();
  if (!abandoned_) showProgress();  // the last report, which no tick may have shown
  window->removeEventFilter(this);
  InstallPrompts(previous);
  prompts_ = nullptr;
  inner_ = nullptr;
  running_ = false;
  if (abandoned_) inner.SetCursor(cursor);
  emit finished();

  bool wasAbandoned = abandoned_;
  if (error) {
    try {
      std::rethrow_exception(error);
    } catch (const LoadAbandoned&) {
      wasAbandoned = true;
    } catch (...) {
      if (!abandoned_) throw;
    }
  }
  return wasAbandoned ? Outcome::Abandoned : Outcome::Finished;
}

void DictionaryLoad::Abandon() {
  if (!running_ || abandoned_) return;
  abandoned_ = true;
  prompts_->Abandon();
  if (loop_ != nullptr) loop_->quit();
}

bool DictionaryLoad::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::Close) Abandon();
  return QObject::eventFilter(watched, event);
}

void DictionaryLoad::showProgress() {
  if (prompts_ == nullptr) return;
  if (std::optional<UiThreadPrompts::Progress> p = prompts_->TakeProgress()) {
    inner_->ShowProgress(p->fileName, p->bytesRead, p->size);
    emit progress(QFile::decodeName(p->fileName.c_str()), p->bytesRead, p->size);
  }
}

}  // namespace vantrel
