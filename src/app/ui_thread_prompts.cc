/*
 * Carries a worker thread's prompts to the thread of context_ and brings the answers back. The
 * prompt methods other than ShowProgress wrap their call to inner_ in a lambda for onUiThread,
 * which queues it in the event loop there and, except for SetCursor, blocks until the call has run
 * or Abandon lets go of it. Progress takes a separate path: it is left in Shared for TakeProgress
 * to pick up. The mutex in Shared guards the abandoned flag, the progress and the begun and done
 * marks of each call.
 */
#include "ui_thread_prompts.h"

#include <QMetaObject>
#include <QThread>
#include <exception>

namespace vantrel {

// What the worker and the UI thread share; it outlives the prompts for
// calls that are still queued when the load ends.
struct UiThreadPrompts::Shared {
  std::mutex mutex;
  std::condition_variable answered;
  bool abandoned = false;
  std::optional<Progress> progress;
};

namespace {

struct Call {
  std::function<void()> run;
  bool begun = false;
  bool done = false;
  std::exception_ptr error;
};

}  // namespace

UiThreadPrompts::UiThreadPrompts(Prompts& inner, QObject* context)
    : inner_(inner), context_(context), shared_(std::make_shared<Shared>()) {}

UiThreadPrompts::~UiThreadPrompts() { Abandon(); }

void UiThreadPrompts::onUiThread(std::function<void()> run, bool wait) const {
  // Queuing a call and then waiting for it on this same thread would block the event loop that has
  // to run it.
  if (QThread::currentThread() == context_->thread()) {
    run();
    return;
  }
  auto call = std::make_shared<Call>();
  call->run = std::move(run);
  {
    std::lock_guard lock(shared_->mutex);
    if (shared_->abandoned) {
      if (wait) throw LoadAbandoned();
      return;
    }
  }
  QMetaObject::invokeMethod(
      context_,
      [shared = shared_, call] {
        {
          std::lock_guard lock(shared->mutex);
          if (shared->abandoned) return;
          // Set under the same lock as the abandoned check, so that a waiter gives up only on a
          // call that will not run: a begun one still uses variables on the waiter's stack.
          call->begun = true;
        }
        try {
          call->run();
        } catch (...) {
          // Kept from unwinding into Qt's event loop; the waiter rethrows it, and without a waiter
          // it is dropped.
          call->error = std::current_exception();
        }
        {
          std::lock_guard lock(shared->mutex);
          call->done = true;
        }
        shared->answered.notify_all();
      },
      Qt::QueuedConnection);
  if (!wait) return;
  std::unique_lock lock(shared_->mutex);
  shared_->answered.wait(lock, [&] { return call->done || (shared_->abandoned && !call->begun); });
  if (!call->done) throw LoadAbandoned();
  if (call->error) std::rethrow_exception(call->error);
}

void UiThreadPrompts::ShowMessage(const std::string& text) {
  onUiThread([&] { inner_.ShowMessage(text); }, true);
}

void UiThreadPrompts::ShowDictionaryMissing(const std::string& fileName) {
  onUiThread([&] { inner_.ShowDictionaryMissing(fileName); }, true);
}

int UiThreadPrompts::ConfirmYesNoCancel(const std::string& text) {
  int answer = mrCancel;
  onUiThread([&] { answer = inner_.ConfirmYesNoCancel(text); }, true);
  return answer;
}

int UiThreadPrompts::ConfirmYesNo(const std::string& text) {
  int answer = mrCancel;
  onUiThread([&] { answer = inner_.ConfirmYesNo(text); }, true);
  return answer;
}

TOpenDialog& UiThreadPrompts::OpenDialog1() {
  TOpenDialog* dialog = nullptr;
  onUiThread([&] { dialog = &inner_.OpenDialog1(); }, true);
  return *dialog;
}

bool UiThreadPrompts::ExecuteOpenDialog(TOpenDialog& dialog) {
  bool chosen = false;
  onUiThread([&] { chosen = inner_.ExecuteOpenDialog(dialog); }, true);
  return chosen;
}

int UiThreadPrompts::Cursor() const {
  int shape = crDefault;
  onUiThread([&] { shape = inner_.Cursor(); }, true);
  return shape;
}

void UiThreadPrompts::SetCursor(int shape) {
  // Returns before the lambda runs, so shape is captured by value.
  onUiThread(
      [this, shape] {
        inner_.SetCursor(shape);
        if (cursorChanged) cursorChanged(shape);
      },
      false);
}

void UiThreadPrompts::ShowProgress(const std::string& fileName, uint64_t bytesRead, uint64_t size) {
  std::lock_guard lock(shared_->mutex);
  if (shared_->abandoned) throw LoadAbandoned();
  // Replaces a report not yet taken: after 10 and then 20 bytes read, TakeProgress gives only the
  // 20.
  shared_->progress = Progress{fileName, bytesRead, size};
}

std::optional<UiThreadPrompts::Progress> UiThreadPrompts::TakeProgress() {
  std::lock_guard lock(shared_->mutex);
  return std::exchange(shared_->progress, std::nullopt);
}

void UiThreadPrompts::Abandon() {
  {
    std::lock_guard lock(shared_->mutex);
    shared_->abandoned = true;
  }
  shared_->answered.notify_all();
}

}  // namespace vantrel
