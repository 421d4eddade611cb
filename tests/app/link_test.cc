#include "link.h"

#include <gtest/gtest.h>

#include <QDeadlineTimer>
#include <QProcess>
#include <QWidget>

#include "modal_script.h"

namespace vantrel {
namespace {

// Runs the event loop until `parent` has no process left, or 10 seconds.
void WaitForOpeners(QWidget& parent) {
  QDeadlineTimer deadline(10000);
  while (!parent.findChildren<QProcess*>().isEmpty() && !deadline.hasExpired()) {
    QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
}

// A program that opens the page, one that ends in failure, as xdg-open does
// with no web browser, and one that is not there.
TEST(LinkTest, SaysWhereThePageIsWhenTheOpenerFails) {
  const QUrl page = LinkAddress();
  const struct {
    const char* opener;
    bool reported;
  } cases[] = {{"/bin/true", false}, {"/bin/false", true}, {"/nonexistent/xdg-open", true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.opener);
    QWidget parent;
    ModalScript script;
    if (c.reported) script.Then(Click(QMessageBox::Ok));
    OpenPageThrough(c.opener, page, &parent);
    WaitForOpeners(parent);
    ASSERT_EQ(script.shown.size(), c.reported ? 1u : 0u);
    if (c.reported) {
      EXPECT_TRUE(script.shown[0].text.contains(page.toLocalFile()))
          << script.shown[0].text.toStdString();
    }
  }
}

}  // namespace
}  // namespace vantrel
