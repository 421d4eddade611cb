#pragma once

#include <QPushButton>

namespace vantrel {

// A push button that Enter (either key) clicks while it has the focus, as
// Space does.
class TButton : public QPushButton {
  Q_OBJECT

 public:
  using QPushButton::QPushButton;

 protected:
  void keyPressEvent(QKeyEvent* event) override;
};

}  // namespace vantrel
