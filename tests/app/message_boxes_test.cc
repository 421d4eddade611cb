/*
 * Checks the message boxes that QtPrompts and RunGuarded put up: their texts, icons and buttons,
 * the code each way of closing them returns, and what happens to the application's cursor around
 * them. The calls block while a box is open, so each test queues its answer in a ModalScript
 * first. The script records the box as it opens, and the test compares that record once the call
 * has returned.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QWidget>
#include <stdexcept>

#include "app_cursor.h"
#include "error_guard.h"
#include "file_util.h"
#include "modal_script.h"
#include "qt_prompts.h"

namespace vantrel {
namespace {

class MessageBoxesTest : public testing::Test {
 protected:
  // The cursor belongs to the application, not to the fixture, so an hourglass left behind would
  // carry over into the next test.
  void TearDown() override { SetAppCursor(crDefault); }

  QWidget owner;
  QtPrompts prompts{&owner};
};

struct ConfirmCase {
  const char* name;
  bool withCancel;
  ModalAnswer answer;
  int expected;
};

TEST_F(MessageBoxesTest, ConfirmationsAnswerByButtonKeyAndClose) {
  // Escape and closing the window differ when there is no Cancel button: Escape then counts as No,
  // while closing still gives mrCancel. Callers of ConfirmYesNo must therefore expect a third
  // result besides mrYes and mrNo.
  const ConfirmCase cases[] = {
      {"yes/no/cancel, Yes", true, Click(QMessageBox::Yes), mrYes},
      {"yes/no/cancel, No", true, Click(QMessageBox::No), mrNo},
      {"yes/no/cancel, Cancel", true, Click(QMessageBox::Cancel), mrCancel},
      {"yes/no/cancel, Enter", true, Press(Qt::Key_Return), mrYes},
      {"yes/no/cancel, Escape", true, Press(Qt::Key_Escape), mrCancel},
      {"yes/no/cancel, closed", true, CloseWindow(), mrCancel},
      {"yes/no, Yes", false, Click(QMessageBox::Yes), mrYes},
      {"yes/no, No", false, Click(QMessageBox::No), mrNo},
      {"yes/no, Enter", false, Press(Qt::Key_Return), mrYes},
      {"yes/no, Escape", false, Press(Qt::Key_Escape), mrNo},
      {"yes/no, closed", false, CloseWindow(), mrCancel},
  };
  for (const ConfirmCase& c : cases) {
    SCOPED_TRACE(c.name);
    // A fresh script for each case keeps shown at one entry, and its destructor reports an answer
    // that no box took.
    ModalScript script({c.answer});
    const int answer = c.withCancel ? prompts.ConfirmYesNoCancel("Save /x/Full.Dic?")
                                    : prompts.ConfirmYesNo("Save /x/Full.Dic?");
    EXPECT_EQ(answer, c.expected);
    ASSERT_EQ(script.shown.size(), 1u);
    const ShownModal& box = script.shown[0];
    EXPECT_EQ(box.title, "Confirm");
    EXPECT_EQ(box.text, "Save /x/Full.Dic?");
    EXPECT_EQ(box.icon, QMessageBox::Question);
    QMessageBox::StandardButtons buttons = QMessageBox::Yes | QMessageBox::No;
    if (c.withCancel) buttons |= QMessageBox::Cancel;
    EXPECT_EQ(box.buttons, buttons);
  }
}

TEST_F(MessageBoxesTest, PlainMessageHasNoIconAndTheProgramsTitle) {
  ModalScript script({Press(Qt::Key_Return)});
  prompts.ShowMessage("Dictionary file /x/Full.Dic not found");
  ASSERT_EQ(script.shown.size(), 1u);
  EXPECT_EQ(script.shown[0].title, "Vantrel");
  EXPECT_EQ(script.shown[0].text, "Dictionary file /x/Full.Dic not found");
  EXPECT_EQ(script.shown[0].icon, QMessageBox::NoIcon);
  EXPECT_EQ(script.shown[0].buttons, QMessageBox::Ok);
}

// While a box is up the cursor is the default one; afterwards the cursor from
// before comes back, unless something set the cursor meanwhile.
TEST_F(MessageBoxesTest, CursorDuringAndAfterABox) {
  // In the last case the cursor ends as the default although the handler asks for the same
  // hourglass that was there before: setting it while the box is up cancels the return to the old
  // one.
  struct Case {
    const char* name;
    int before;
    bool setWhileUp;
    int after;
  } cases[] = {
      {"hourglass comes back", crHourGlass, false, crHourGlass},
      {"default stays", crDefault, false, crDefault},
      {"set while up gives default", crHourGlass, true, crDefault},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    prompts.SetCursor(c.before);
    // Setting the cursor has to happen while the box is open, so this answer is written out
    // instead of using Click. Capturing by reference works because the box closes before
    // ShowMessage returns.
    ModalScript script({[&](QDialog* d) {
      if (c.setWhileUp) prompts.SetCursor(crHourGlass);
      d->accept();
    }});
    prompts.ShowMessage("text");
    ASSERT_EQ(script.shown.size(), 1u);
    // The script notes the cursor as the box opens, before the answer runs, so a change made by
    // the answer does not show up here.
    EXPECT_EQ(script.shown[0].cursor, crDefault);
    EXPECT_EQ(prompts.Cursor(), c.after);
    const QCursor* shownCursor = QApplication::overrideCursor();
    if (c.after == crHourGlass) {
      ASSERT_NE(shownCursor, nullptr);
      EXPECT_EQ(shownCursor->shape(), Qt::WaitCursor);
    } else {
      // Default means that Qt has no override cursor at all, not that an arrow was set as one.
      EXPECT_EQ(shownCursor, nullptr);
    }
  }
}

TEST_F(MessageBoxesTest, GuardReportsWhatEscapesAHandler) {
  // The first two handlers throw exceptions whose own text must reach the box unchanged. An int
  // carries no text, so a fixed one stands in.
  struct Case {
    const char* name;
    std::function<void()> handler;
    const char* message;  // nullptr: no error box
  } cases[] = {
      {"file error", [] { throw FileError("Cannot read file /x/Full.Dic: Input/output error"); },
       "Cannot read file /x/Full.Dic: Input/output error"},
      {"refused prompt", [] { throw PromptRefused("Save /x?"); }, "Save /x?"},
      {"not a std::exception", [] { throw 42; }, "Unknown error"},
      {"no error", [] {}, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ModalScript script;
    // With no message expected the script stays empty, and a box that opened anyway would fail as
    // unscripted.
    if (c.message != nullptr) script.Then(Click(QMessageBox::Ok));
    const bool completed = RunGuarded(&owner, c.handler);
    // The result tells the caller whether the handler ran to its end: true without an exception,
    // false after a reported one.
    EXPECT_EQ(completed, c.message == nullptr);
    if (c.message == nullptr) {
      EXPECT_TRUE(script.shown.empty());
      // Nothing was shown in this case, so shown[0] below would not exist.
      continue;
    }
    ASSERT_EQ(script.shown.size(), 1u);
    EXPECT_EQ(script.shown[0].title, "Vantrel");
    EXPECT_EQ(script.shown[0].text, c.message);
    EXPECT_EQ(script.shown[0].icon, QMessageBox::Critical);
  }
}

}  // namespace
}  // namespace vantrel
