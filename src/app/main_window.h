#pragma once

#include <QMainWindow>

#include "menu_bar.h"
#include "status_line.h"
#include "u_vantrel1.h"

namespace vantrel {

// The program's window: Form1 as its client area, with the menu bar above it
// and the status line below. The window takes Form1's outer place and size,
// taller by the two bars, so that Form1 and its controls keep their sizes
// and places; it shrinks no further than keeps the grid and the buttons
// usable, scrolled into view.
class MainWindow : public QMainWindow {
  Q_OBJECT

 public:
  explicit MainWindow(TDic& dic, QWidget* parent = nullptr);

  TForm1* Form1;
  MenuBar* Menus;
  StatusLine* Status;

 protected:
  bool event(QEvent* event) override;

 private:
  void fitOuterGeometry();

  bool outerFitted_ = false;
};

}  // namespace vantrel
