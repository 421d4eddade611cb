#include <gtest/gtest.h>

#include <QApplication>
#include <QFontInfo>
#include <QImage>
#include <QTest>

#include "modal_script.h"
#include "window_fixture.h"

namespace vantrel {
namespace {

// The fonts that the picture below was drawn with; elsewhere the picture
// cannot match and the test has nothing to say.
const char kSansFamily[] = "Liberation Sans";
const char kMonoFamily[] = "Liberation Mono";

class LightThemeTest : public WindowFixture {};

// The window's client area in the light theme, after both buttons, against a
// picture taken before the menu bar, the status line, the accessibility and
// the palette fixes were added: every pixel is the same.
TEST_F(LightThemeTest, ClientAreaMatchesThePictureOfTheWindowBeforeTheAdditions) {
  if (QFontInfo(QFont("Arial")).family() != kSansFamily ||
      QFontInfo(QFont("Courier New")).family() != kMonoFamily) {
    GTEST_SKIP() << "Arial and Courier New are not drawn as " << kSansFamily << " and "
                 << kMonoFamily << " here";
  }
  QApplication::setCursorFlashTime(0);  // a steady caret
  Write("Full.Dic", "auasp bapie grtis tlllh wpacn auase bapip\n");
  Create();
  form->show();
  form->activateWindow();
  QCoreApplication::processEvents();
  QCoreApplication::processEvents();
  ModalScript script({Click(QMessageBox::Ok)});
  QTest::mouseClick(form->PossiblesBtn, Qt::LeftButton);
  QTest::mouseClick(form->SearchBtn, Qt::LeftButton);
  QCoreApplication::processEvents();

  const QImage actual = form->grab().toImage().convertToFormat(QImage::Format_RGB32);
  const QImage expected = QImage(QStringLiteral(VANTREL_TEST_DATA "/light_window.png"))
                              .convertToFormat(QImage::Format_RGB32);
  if (actual != expected) {
    const QString saved = QDir::temp().filePath("light_window-actual.png");
    actual.save(saved);
    FAIL() << "the client area differs from the picture; it is saved as " << saved.toStdString();
  }
}

}  // namespace
}  // namespace vantrel
