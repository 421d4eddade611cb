#include "palette_colours.h"

#include <gtest/gtest.h>

#include <QApplication>

#include "window_fixture.h"

namespace vantrel {
namespace {

// A dark palette as Qt derives it from a dark grey button, with a dark blue
// link colour: blue and the link colour both read badly on it.
QPalette DarkPalette() {
  QPalette dark(QColor(53, 53, 53));
  dark.setColor(QPalette::Link, QColor(42, 130, 218));
  return dark;
}

class PaletteColoursTest : public WindowFixture {
 protected:
  void SetUp() override {
    light_ = QApplication::palette();
    Write("Full.Dic", "auasp bapie grtis tlllh wpacn\n");
  }
  void TearDown() override {
    QApplication::setPalette(light_);
    WindowFixture::TearDown();
  }

  // Every text of Form1 against its background, and the grid's lines
  // against its cells.
  void ExpectReadable(const char* palette) {
    SCOPED_TRACE(palette);
    struct Pair {
      const char* what;
      QColor text;
      QColor background;
      double least;
    } pairs[] = {
        {"Memo3", Colour(form->Memo3, QPalette::Text), Colour(form->Memo3, QPalette::Base), 4.5},
        {"Memo1", Colour(form->Memo1, QPalette::Text), Colour(form->Memo1, QPalette::Base), 4.5},
        {"Memo2", Colour(form->Memo2, QPalette::Text), Colour(form->Memo2, QPalette::Base), 4.5},
        {"grid", Colour(form->StringGrid1, QPalette::Text),
         Colour(form->StringGrid1, QPalette::Base), 4.5},
        {"button", Colour(form->PossiblesBtn, QPalette::ButtonText),
         Colour(form->PossiblesBtn, QPalette::Button), 4.5},
        {"link", Colour(form->StaticText1, QPalette::WindowText),
         Colour(form.get(), QPalette::Window), 4.5},
        {"grid lines", Colour(form->StringGrid1, QPalette::Mid),
         Colour(form->StringGrid1, QPalette::Base), 1.9},
    };
    for (const Pair& pair : pairs) {
      EXPECT_GE(ContrastRatio(pair.text, pair.background), pair.least)
          << pair.what << ": " << pair.text.name().toStdString() << " on "
          << pair.background.name().toStdString();
    }
    EXPECT_EQ(Colour(form->Memo3, QPalette::Base), QColor(255, 255, 221));
    EXPECT_EQ(Colour(form.get(), QPalette::Window),
              QApplication::palette().color(QPalette::Button));
  }

  static QColor Colour(const QWidget* widget, QPalette::ColorRole role) {
    return widget->palette().color(role);
  }

  QPalette light_;
};

TEST_F(PaletteColoursTest, ContrastRatioFollowsWcag) {
  EXPECT_DOUBLE_EQ(ContrastRatio(Qt::black, Qt::white), 21.0);
  EXPECT_DOUBLE_EQ(ContrastRatio(Qt::white, Qt::black), 21.0);
  EXPECT_DOUBLE_EQ(ContrastRatio(QColor(119, 119, 119), QColor(119, 119, 119)), 1.0);
  EXPECT_NEAR(ContrastRatio(QColor(118, 118, 118), Qt::white), 4.54, 0.01);
}

TEST_F(PaletteColoursTest, EveryTextReadsInTheLightAndTheDarkPalette) {
  Create();
  ExpectReadable("light");
  EXPECT_EQ(Colour(form->StaticText1, QPalette::WindowText), QColor(Qt::blue));
  EXPECT_EQ(Colour(form->StringGrid1, QPalette::Mid), light_.color(QPalette::Mid));
  form.reset();

  QApplication::setPalette(DarkPalette());
  Create();
  ExpectReadable("dark");
  EXPECT_EQ(Colour(form->Memo3, QPalette::Text), QColor(Qt::black));
}

// A palette changed while the window is open, to dark and back.
TEST_F(PaletteColoursTest, FollowsTheApplicationsPaletteAsItChanges) {
  Create();
  form->show();
  QApplication::setPalette(DarkPalette());
  QCoreApplication::processEvents();
  ExpectReadable("dark");
  EXPECT_NE(Colour(form->StaticText1, QPalette::WindowText), QColor(Qt::blue));
  QApplication::setPalette(light_);
  QCoreApplication::processEvents();
  ExpectReadable("light again");
  EXPECT_EQ(Colour(form->StaticText1, QPalette::WindowText), QColor(Qt::blue));
  EXPECT_EQ(Colour(form->StringGrid1, QPalette::Mid), light_.color(QPalette::Mid));
}

}  // namespace
}  // namespace vantrel
