#pragma once

namespace vantrel {

// The application-wide cursor, one setting for every window of the program:
// crHourGlass shows Qt::WaitCursor over all of them, crDefault lets each
// widget show its own cursor.
int AppCursor();
void SetAppCursor(int shape);

// Held while a modal message box is up: the cursor is crDefault meanwhile.
// On leaving, the cursor from before comes back when nothing set the cursor
// while the box was up, and crDefault stays otherwise.
class ModalBoxCursor {
 public:
  ModalBoxCursor();
  ~ModalBoxCursor();
  ModalBoxCursor(const ModalBoxCursor&) = delete;
  ModalBoxCursor& operator=(const ModalBoxCursor&) = delete;

 private:
  int before_;
  unsigned setsBefore_;
};

}  // namespace vantrel
