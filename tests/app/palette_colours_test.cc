/*
 * Checks that the window's texts and grid lines keep enough contrast under a light and a dark
 * application palette. ExpectReadable holds the shared checks: it compares pairs of palette
 * colours through ContrastRatio, then looks at the pixels Memo3 really draws. The tests give it
 * forms built after the palette was set and one that sees the palette change while open.
 * QApplication's palette is shared by the whole process, so the fixture keeps the original in
 * light_ and puts it back after each test.
 */
#include "palette_colours.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QStyle>

#include "main_window.h"
#include "window_fixture.h"

namespace vantrel {
namespace {

// A dark palette as Qt derives it from a dark grey button, with a dark blue
// link colour: blue and the link colour both read badly on it.
QPalette DarkPalette() {
  QPalette dark(QColor(53, 53, 53));
  // On the grey of 53 this link colour reaches a ratio of about 3.1, and Qt::blue about 1.4, both
  // short of the 4.5 asked of a link below.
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
  static void ExpectReadable(const TForm1* form, const char* palette) {
    SCOPED_TRACE(palette);
    struct Pair {
      const char* what;
      QColor text;
      QColor background;
      // The lowest ratio accepted: 4.5 is the WCAG AA minimum for normal text, while the grid
      // lines, which carry no text, need 1.9.
      double least;
    } pairs[] = {
        {"Memo3", Colour(form->Memo3, QPalette::Text), Colour(form->Memo3, QPalette::Base), 4.5},
        {"Memo1", Colour(form->Memo1, QPalette::Text), Colour(form->Memo1, QPalette::Base), 4.5},
        {"Memo2", Colour(form->Memo2, QPalette::Text), Colour(form->Memo2, QPalette::Base), 4.5},
        {"grid", Colour(form->StringGrid1, QPalette::Text),
         Colour(form->StringGrid1, QPalette::Base), 4.5},
        {"button", Colour(form->PossiblesBtn, QPalette::ButtonText),
         Colour(form->PossiblesBtn, QPalette::Button), 4.5},
        {"link", Colour(form->StaticText1, QPalette::WindowText), Colour(form, QPalette::Window),
         4.5},
        {"grid lines", Colour(form->StringGrid1, QPalette::Mid),
         Colour(form->StringGrid1, QPalette::Base), 1.9},
    };
    for (const Pair& pair : pairs) {
      EXPECT_GE(ContrastRatio(pair.text, pair.background), pair.least)
          << pair.what << ": " << pair.text.name().toStdString() << " on "
          << pair.background.name().toStdString();
    }
    // Memo3 keeps this pale background in both palettes, so it cannot take its text colour from a
    // dark one: white on it would give a ratio near 1.
    EXPECT_EQ(Colour(form->Memo3, QPalette::Base), QColor(255, 255, 221));
    // As drawn: the instructions' darkest pixel against their background.
    const QImage drawn = form->Memo3->viewport()->grab().toImage();
    // Starting from white, the scan ends on the background colour if no text was drawn, which
    // gives a ratio of 1 and fails the check below.
    QColor darkest = Qt::white;
    for (int y = 0; y < drawn.height(); ++y) {
      for (int x = 0; x < drawn.width(); ++x) {
        const QColor pixel = drawn.pixelColor(x, y);
        if (pixel.lightness() < darkest.lightness()) darkest = pixel;
      }
    }
    EXPECT_GE(ContrastRatio(darkest, QColor(255, 255, 221)), 4.5) << darkest.name().toStdString();
    EXPECT_EQ(Colour(form, QPalette::Window), QApplication::palette().color(QPalette::Button));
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
  // Grey 118 has a luminance of about 0.181, so (1 + 0.05) / (0.181 + 0.05) gives 4.54, just over
  // the limit for text.
  EXPECT_NEAR(ContrastRatio(QColor(118, 118, 118), Qt::white), 4.54, 0.01);
}

TEST_F(PaletteColoursTest, EveryTextReadsInTheLightAndTheDarkPalette) {
  Create();
  ExpectReadable(form.get(), "light");
  EXPECT_EQ(Colour(form->StaticText1, QPalette::WindowText), QColor(Qt::blue));
  EXPECT_EQ(Colour(form->StringGrid1, QPalette::Mid), light_.color(QPalette::Mid));

  QApplication::setPalette(DarkPalette());
  // Built after the palette is set, since this case is about the colours a form picks at
  // construction.
  const TForm1 dark(*dic);
  ExpectReadable(&dark, "dark");
  EXPECT_EQ(Colour(dark.Memo3, QPalette::Text), QColor(Qt::black));
}

// A style and a palette changed while the window is open, to dark and back:
// Form1 in the program's window, whose palette reaches it from there.
TEST_F(PaletteColoursTest, FollowsTheApplicationsPaletteAsItChanges) {
  dic = std::make_unique<TDic>(false, (dir.path() + "/").toStdString());
  MainWindow window(*dic);
  const TForm1* shown = window.Form1;
  QtPrompts windowPrompts(window.Form1);
  // The old prompts are put back at the end, while windowPrompts still exists; otherwise a
  // dangling pointer would stay installed.
  Prompts* previous = InstallPrompts(&windowPrompts);
  window.show();
  // The name is kept, not the pointer, as QApplication owns its style and may delete it when
  // another is set.
  const QString style = QApplication::style()->name();
  QApplication::setStyle("Fusion");
  QApplication::setPalette(DarkPalette());
  QCoreApplication::processEvents();
  ExpectReadable(shown, "dark");
  EXPECT_NE(Colour(shown->StaticText1, QPalette::WindowText), QColor(Qt::blue));
  QApplication::setStyle(style);
  QApplication::setPalette(light_);
  QCoreApplication::processEvents();
  ExpectReadable(shown, "light again");
  EXPECT_EQ(Colour(shown->StaticText1, QPalette::WindowText), QColor(Qt::blue));
  EXPECT_EQ(Colour(shown->StringGrid1, QPalette::Mid), light_.color(QPalette::Mid));
  InstallPrompts(previous);
}

}  // namespace
}  // namespace vantrel
