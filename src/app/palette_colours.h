#pragma once

#include <QColor>
#include <QObject>

namespace vantrel {

class TForm1;

// WCAG's contrast ratio of two colours, from 1 (the same) to 21 (black on
// white).
double ContrastRatio(const QColor& a, const QColor& b);

// Keeps Form1's own colours readable in any palette, the application's
// palette changes included: the instructions memo's fixed pale yellow keeps
// black text; the link label stays blue where blue reads at 4.5:1 against
// the window, else takes the palette's link colour or a light blue that
// does; the grid's lines, where they would vanish into the cells, take the
// contrast with them that they have in a light palette. In a light palette
// nothing changes.
class PaletteColours : public QObject {
  Q_OBJECT

 public:
  explicit PaletteColours(TForm1& form);

  void Apply();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  TForm1& form_;
};

}  // namespace vantrel
