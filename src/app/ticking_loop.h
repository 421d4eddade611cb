#pragma once

#include <QEventLoop>
#include <QObject>
#include <QTimer>
#include <utility>

namespace vantrel {

// Runs a local event loop until it is quit, calling `tick` every
// `milliseconds` meanwhile. `running` points at the loop while it runs, for
// whoever quits it, and is null again afterwards. A long task on a worker
// thread keeps the window alive this way, while its caller waits as for a
// call that returns when the task is done.
template <typename Tick>
void RunTickingLoop(QEventLoop*& running, int milliseconds, Tick&& tick) {
  QTimer ticks;
  ticks.setInterval(milliseconds);
  QObject::connect(&ticks, &QTimer::timeout, std::forward<Tick>(tick));
  ticks.start();
  QEventLoop loop;
  running = &loop;
  loop.exec();
  running = nullptr;
}

}  // namespace vantrel
