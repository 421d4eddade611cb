#pragma once

// What the window's benchmarks share: a program folder that names their word
// list, and the longest time between two turns of the event loop.

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <functional>

namespace vantrel {

// Writes the settings of `programDir`, naming `list` as the large dictionary.
inline bool NameLargeDictionary(const QTemporaryDir& programDir, const QString& list) {
  QFile ini(QDir(programDir.path()).filePath(QStringLiteral("Dic.ini")));
  if (!ini.open(QIODevice::WriteOnly)) return false;
  ini.write("[Files]\nLarge Dictionary=" + QFileInfo(list).absoluteFilePath().toUtf8() + "\n");
  return true;
}

// From Start() to Stop(), the longest time between two turns of the event
// loop: a timer without interval fires at every turn. `atTurn` runs at each
// turn too, with the nanoseconds since Start().
class EventLoopGaps {
 public:
  explicit EventLoopGaps(std::function<void(qint64)> atTurn = {}) : atTurn_(std::move(atTurn)) {
    turns_.setInterval(0);
    QObject::connect(&turns_, &QTimer::timeout, [this] {
      const qint64 now = clock_.nsecsElapsed();
      longest_ = std::max(longest_, now - lastTurn_);
      lastTurn_ = now;
      if (atTurn_) atTurn_(now);
    });
  }

  void Start() {
    turns_.start();
    clock_.start();
  }

  // The nanoseconds since Start().
  qint64 Stop() {
    const qint64 total = clock_.nsecsElapsed();
    longest_ = std::max(longest_, total - lastTurn_);
    turns_.stop();
    return total;
  }

  qint64 Elapsed() const { return clock_.elapsed(); }
  qint64 LongestNanoseconds() const { return longest_; }

 private:
  std::function<void(qint64)> atTurn_;
  QTimer turns_;
  QElapsedTimer clock_;
  qint64 lastTurn_ = 0;
  qint64 longest_ = 0;
};

}  // namespace vantrel
