#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFontInfo>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>

#include "main_window.h"
#include "modal_script.h"
#include "qt_prompts.h"

namespace vantrel {
namespace {

// The fonts that the picture below was drawn with; elsewhere the picture
// cannot match and the test has nothing to say.
const char kSansFamily[] = "Liberation Sans";
const char kMonoFamily[] = "Liberation Mono";

class LightThemeTest : public testing::Test {
 protected:
  void TearDown() override { InstallPrompts(previous_); }

  QTemporaryDir dir;
  Prompts* previous_ = nullptr;
};

// The window's client area, Form1 between the menu bar and the status line,
// in the light theme after both buttons, against a picture of Form1 taken
// before the bars, the accessibility and the palette's fixes were added:
// every pixel is the same.
TEST_F(LightThemeTest, ClientAreaMatchesThePictureOfTheWindowBeforeTheAdditions) {
  if (QFontInfo(QFont("Arial")).family() != kSansFamily ||
      QFontInfo(QFont("Courier New")).family() != kMonoFamily) {
    GTEST_SKIP() << "Arial and Courier New are not drawn as " << kSansFamily << " and "
                 << kMonoFamily << " here";
  }
  QApplication::setCursorFlashTime(0);  // a steady caret
  QFile file(QDir(dir.path()).filePath("Full.Dic"));
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write("auasp bapie grtis tlllh wpacn auase bapip\n");
  file.close();
  TDic dic(false, (dir.path() + "/").toStdString());
  MainWindow window(dic);
  TForm1* form = window.Form1;
  QtPrompts prompts(form);
  previous_ = InstallPrompts(&prompts);
  window.show();
  window.activateWindow();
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
