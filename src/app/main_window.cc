/*
 * Assembles the window around Form1 and brings it to a fixed outer size in two steps. The
 * constructor sets a size that leaves the frame out of account; fitOuterGeometry corrects it once,
 * on the first show, activation or state change at which the frame's margins are known.
 */
#include "main_window.h"

#include <QEvent>
#include <QLayout>
#include <QScrollBar>
#include <QStyle>
#include <QWindow>

namespace vantrel {
namespace {

// Form1's outer place and size alone, frame included.
const QRect kOuterGeometry(196, 152, 1171, 642);
// Room around the grid and the buttons when the window is at its smallest.
constexpr int kMargin = 16;

}  // namespace

MainWindow::MainWindow(TDic& dic, QWidget* parent) : QMainWindow(parent) {
  Form1 = new TForm1(dic, this);
  setCentralWidget(Form1);
  Menus = new MenuBar(*Form1, this);
  setMenuBar(Menus);
  Status = new StatusLine(*Form1, dic, this);
  setStatusBar(Status);
  setWindowTitle(Form1->windowTitle());
  setWindowIcon(Form1->windowIcon());

  const QRect gridAndButtons = Form1->StringGrid1->geometry()
                                   .united(Form1->PossiblesBtn->geometry())
                                   .united(Form1->SearchBtn->geometry());
  const int scrollBar = style()->pixelMetric(QStyle::PM_ScrollBarExtent);
  // The scroll bar's thickness is added both ways, so that a bar on either side still leaves room
  // for the grid and both buttons.
  Form1->setMinimumSize(gridAndButtons.width() + 2 * kMargin + scrollBar,
                        gridAndButtons.height() + 2 * kMargin + scrollBar);
  move(kOuterGeometry.topLeft());
  resize(kOuterGeometry.width(),
         kOuterGeometry.height() + Menus->sizeHint().height() + Status->sizeHint().height());
}

// The frame's size is known only once the window is on screen.
void MainWindow::fitOuterGeometry() {
  if (outerFitted_ || windowHandle() == nullptr) return;
  const QMargins frame = windowHandle()->frameMargins();
  // Margins of zero count as not known yet: outerFitted_ stays false and a later event tries
  // again.
  if (frame.isNull()) return;
  // Set before the state is looked at, so a window that is first maximized, minimized or full
  // screen is not resized when it returns to normal.
  outerFitted_ = true;
  if (windowState() & (Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen)) return;
  // The heights must be current before they are subtracted, or `bars` would not be the height of
  // the menu bar and status line.
  layout()->activate();
  const int bars = height() - Form1->height();
  // With a frame of 4 pixels left, right and below and 30 above, the width is 1171 - 8 = 1163 and
  // the height 642 - 34 = 608 plus the bars.
  resize(kOuterGeometry.width() - frame.left() - frame.right(),
         kOuterGeometry.height() - frame.top() - frame.bottom() + bars);
}

bool MainWindow::event(QEvent* event) {
  if (event->type() == QEvent::Show || event->type() == QEvent::WindowActivate ||
      event->type() == QEvent::WindowStateChange) {
    fitOuterGeometry();
  }
  return QMainWindow::event(event);
}

}  // namespace vantrel
