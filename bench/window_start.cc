// Starts the window as the program does and exits as soon as its dictionary
// is loaded and the grid has painted the puzzle: timed as a whole process,
// the time from the start of the window to its first paint of a loaded
// dictionary. It prints the milliseconds from showing the window to that
// point, the part that the dictionary's load and the paint take besides
// starting Qt. Run it on a real display server (Xvfb, say): the offscreen
// platform paints into memory only.
//
//   window_start     (exit 0 once painted; 1 when no dictionary was loaded)

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <cstdio>
#include <functional>
#include <utility>

#include "prompts.h"
#include "qt_prompts.h"
#include "show_mode.h"
#include "u_vantrel1.h"
#include "udict.h"

namespace {

// Notes the first paint of a widget once `ready` holds. The widget paints
// right after the filter has seen the event, within the same processEvents,
// so a loop that checks `painted` between calls sees it once painted.
class FirstPaint : public QObject {
 public:
  explicit FirstPaint(std::function<bool()> ready) : ready_(std::move(ready)) {}
  bool painted = false;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint && ready_()) painted = true;
    return QObject::eventFilter(watched, event);
  }

 private:
  std::function<bool()> ready_;
};

}  // namespace

int main(int argc, char* argv[]) {
  qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Vantrel"));

  vantrel::TForm1 form(vantrel::MainDic);
  vantrel::QtPrompts prompts(&form);
  vantrel::InstallPrompts(&prompts);
  FirstPaint paint([&form] { return !form.StringGrid1->Cell(0, 0).isEmpty(); });
  form.StringGrid1->installEventFilter(&paint);
  QElapsedTimer waited;
  waited.start();
  vantrel::ShowAsStarted(form, QApplication::arguments());

  // The window loads the dictionary on its first activation and then fills
  // the grid in the same step; the grid paints it in a later one.
  while (!paint.painted) {
    if (waited.elapsed() > 60000) {
      std::fprintf(stderr, "window_start: the window did not set up within a minute\n");
      return 1;
    }
    QCoreApplication::processEvents();
  }
  const double shownToPainted = static_cast<double>(waited.nsecsElapsed()) / 1e6;
  if (vantrel::MainDic.Entries.Count() == 0) {
    std::fprintf(stderr, "window_start: no dictionary was loaded\n");
    return 1;
  }
  std::printf("%.3f\n", shownToPainted);
  return 0;
}
