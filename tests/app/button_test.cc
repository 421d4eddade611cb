#include "button.h"

#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QTest>

namespace vantrel {
namespace {

// Enter and Return click a focused button as Space does; with Ctrl, Alt or
// Shift held they are left to the window (a default button, a shortcut).
TEST(ButtonTest, EnterClicksTheFocusedButton) {
  const struct {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    bool clicks;
  } cases[] = {
      {Qt::Key_Return, Qt::NoModifier, true},  {Qt::Key_Enter, Qt::KeypadModifier, true},
      {Qt::Key_Space, Qt::NoModifier, true},   {Qt::Key_Return, Qt::ControlModifier, false},
      {Qt::Key_Enter, Qt::AltModifier, false}, {Qt::Key_Return, Qt::ShiftModifier, false},
      {Qt::Key_Escape, Qt::NoModifier, false}, {Qt::Key_A, Qt::NoModifier, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(QKeySequence(c.key | c.modifiers).toString().toStdString());
    TButton button(QStringLiteral("Find"));
    button.show();
    button.setFocus();
    QSignalSpy clicked(&button, &QPushButton::clicked);
    QTest::keyClick(&button, c.key, c.modifiers);
    EXPECT_EQ(clicked.count(), c.clicks ? 1 : 0);
  }
}

}  // namespace
}  // namespace vantrel
