#pragma once

#include <QObject>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <string>

#include "prompts.h"

namespace vantrel {

// Thrown on the worker by the prompts of a load that was abandoned, so that
// the load ends at its next question or progress report.
class LoadAbandoned : public std::runtime_error {
 public:
  LoadAbandoned() : std::runtime_error("The load was abandoned") {}
};

// The prompts of a load that runs on a worker thread. Every question, message,
// dialog and cursor change that the load raises is handed to `inner` on the
// thread of `context` (the UI thread), in the order raised; the worker waits
// for each answer. Calls made on that thread itself go straight to `inner`.
// Progress is kept for the UI thread to take (TakeProgress), so that the
// worker never waits for it.
class UiThreadPrompts : public Prompts {
 public:
  struct Progress {
    std::string fileName;
    uint64_t bytesRead = 0;
    uint64_t size = 0;
  };

  UiThreadPrompts(Prompts& inner, QObject* context);
  ~UiThreadPrompts() override;
  UiThreadPrompts(const UiThreadPrompts&) = delete;
  UiThreadPrompts& operator=(const UiThreadPrompts&) = delete;

  void ShowMessage(const std::string& text) override;
  void ShowDictionaryMissing(const std::string& fileName) override;
  int ConfirmYesNoCancel(const std::string& text) override;
  int ConfirmYesNo(const std::string& text) override;
  TOpenDialog& OpenDialog1() override;
  bool ExecuteOpenDialog(TOpenDialog& dialog) override;
  int Cursor() const override;
  // Does not wait: the cursor changes in its turn among the other calls.
  void SetCursor(int shape) override;
  // Throws LoadAbandoned once Abandon has been called.
  void ShowProgress(const std::string& fileName, uint64_t bytesRead, uint64_t size) override;
  // Often enough for the status line to move smoothly.
  int ProgressMilliseconds() const override { return kProgressMilliseconds; }
  static constexpr int kProgressMilliseconds = 20;

  // Called on the UI thread after each cursor change that the load asks for.
  std::function<void(int shape)> cursorChanged;

  // The progress reported since the last call, if any. UI thread.
  std::optional<Progress> TakeProgress();

  // From now on every call of the worker throws LoadAbandoned instead of
  // waiting, and calls not yet begun on the UI thread are dropped. A call
  // already under way there (an open dialog) is waited for all the same,
  // since it still uses what the worker handed it. UI thread.
  void Abandon();

 private:
  struct Shared;
  // Runs `call` on the UI thread, waiting for it when `wait`; rethrows on
  // the worker what it threw there.
  void onUiThread(std::function<void()> call, bool wait) const;

  Prompts& inner_;
  QObject* context_;
  std::shared_ptr<Shared> shared_;
};

}  // namespace vantrel
